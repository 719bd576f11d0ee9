// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Tooltips, the status line and the first-game guide on the page. Every button and menu item
// says what it does and why it is grayed; the status line shows what the city window shows
// and its switch is kept. In a first game each hint of the guide comes once, in German and in
// English, in a window that blocks nothing; a second game, also after a reload, shows none;
// Escape ends the guide and "Hilfe, Einführung" begins it again.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, test } = require('node:test');

const { mitBrowser } = require('./browser.js');
const h = require('./hilfen.js');

const w = mitBrowser(h.SEITE);

// The German texts of the string table by key, and their translations in po/LL.po.
const texte = Object.fromEntries([...fs.readFileSync(path.join(h.WURZEL, 'resources', 'texte.def'),
    'utf8').matchAll(/^SUDKO_TEXT\((\w+), "[^"]*", "((?:[^"\\]|\\.)*)"\)$/gm)]
    .map((m) => [m[1], m[2]]));
function text(schluessel, sprache) {
    if (sprache === 'de') return texte[schluessel];
    const katalog = fs.readFileSync(path.join(h.WURZEL, 'po', `${sprache}.po`), 'utf8');
    for (const e of katalog.split(/\n\n/)) {
        if (!e.includes(`#. ${schluessel}\n`)) continue;
        const literal = (teil) => [...teil.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((t) => t[1]).join('');
        return literal(e.match(/^msgstr ((?:"(?:[^"\\]|\\.)*"\n?)+)/m)[1]);
    }
    return undefined;
}

// The hints shown one after the other until the guide's window closes, each taken on with
// Enter in it.
async function hinweise(p) {
    const aus = [];
    try {
        await p.waitForSelector('.fenster.einfuehrung', { timeout: 1000 });
    } catch (fehler) {
        return aus;
    }
    while (aus.length < 10) {
        const t = await p.$eval('.einfuehrungtext', (e) => e.textContent).catch(() => null);
        if (t === null) break;
        aus.push(t);
        await p.focus('.einfuehrungtext');
        await p.keyboard.press('Enter');
        await p.waitForFunction((alt) => {
            const e = document.querySelector('.einfuehrungtext');
            return !e || e.textContent !== alt;
        }, {}, t);
    }
    return aus;
}

const stadt = (p) => p.evaluate(() => Module.ccall('sudko_gewaehlte_stadt', 'number', [], []));

async function runde(p) {
    await p.click('button.befehl[data-id="5"]');
    await h.ruhig(p);
}

describe('the first-game guide', () => {
    for (const sprache of ['de', 'en']) {
        test(`${sprache}: each hint once in a first game, none in a second`, async () => {
            const p = await w.seite();
            await h.oeffnen(p, w.url, 5, sprache, { einfuehrung: true });
            assert.equal(await p.$('.fenster.einfuehrung'), null);
            await h.neuesSpiel(p, 'Anna');
            const t = (...k) => k.map((x) => text(x, sprache));
            // The window's words are the language's.
            await p.waitForSelector('.fenster.einfuehrung');
            assert.equal(await p.$eval('#einfuehrungtitel', (e) => e.textContent), text('Einfuehrung', sprache));
            assert.equal(await p.$eval('.einfuehrung button[name="aus"]', (e) => e.textContent),
                text('EinfuehrungAus', sprache));
            assert.deepEqual(await hinweise(p), t('HinweisKarte', 'HinweisPreis', 'HinweisRunde'));
            const heim = await stadt(p);
            await p.keyboard.press(String((heim + 1) % 10));
            await h.ruhig(p);
            assert.deepEqual(await hinweise(p), t('HinweisBrauerei'));
            await p.keyboard.press(String(heim));
            await h.ruhig(p);
            await runde(p);
            await p.waitForSelector('.fenster.einfuehrung');
            const gesehen = [await p.$eval('.einfuehrungtext', (e) => e.textContent)];
            assert.equal(gesehen[0], text('HinweisBericht', sprache));
            // With the guide's window open the button still plays a month.
            await runde(p);
            assert.match(await h.titel(p), sprache === 'de' ? / 3\.Runde$/ : / round 3$/);
            gesehen.push(...await hinweise(p));
            // Months more: each hint once at most, and only the guide's.
            for (let m = 0; m < 5; ++m) {
                await runde(p);
                gesehen.push(...await hinweise(p));
            }
            const alle = t('HinweisBericht', 'HinweisMangel', 'HinweisVerlust');
            for (const x of gesehen) assert.ok(alle.includes(x), x);
            assert.equal(new Set(gesehen).size, gesehen.length, gesehen.join(' | '));
            // A second game, and one after a reload: none.
            await h.neuesSpiel(p, 'Bert');
            assert.deepEqual(await hinweise(p), []);
            await runde(p);
            assert.deepEqual(await hinweise(p), []);
            await p.reload();
            await h.bereit(p);
            await h.neuesSpiel(p, 'Carla');
            assert.deepEqual(await hinweise(p), []);
            assert.deepEqual(p.seitenfehler || [], []);
            await p.close();
        });
    }

    test('Escape ends the guide; "Hilfe, Einführung" begins it again', async () => {
        const p = await w.seite();
        await h.oeffnen(p, w.url, 5, 'de', { einfuehrung: true });
        await h.neuesSpiel(p, 'Anna');
        await p.waitForSelector('.fenster.einfuehrung');
        assert.equal(await p.$eval('.fenster.einfuehrung', (f) => f.getAttribute('aria-modal')), 'false');
        await p.focus('.einfuehrungtext');
        await p.keyboard.press('Escape');
        await p.waitForSelector('.fenster.einfuehrung', { hidden: true });
        await runde(p);
        assert.deepEqual(await hinweise(p), []);
        // From the start, in the second round: the hints of the start, then that of the report.
        await h.menue(p, 115);
        const neu = await hinweise(p);
        assert.deepEqual(neu.slice(0, 4), [texte.HinweisKarte, texte.HinweisPreis,
                                           texte.HinweisRunde, texte.HinweisBericht]);
        await p.close();
    });
});

describe('tooltips and the status line', () => {
    test('every button and item says what it does and why it is grayed', async () => {
        const p = await w.seite();
        await h.oeffnen(p, w.url, 5);
        const beschreibungen = () => p.$$eval('button.befehl, .menuepunkt, .menuekopf[data-id]',
            (es) => es.map((e) => [e.dataset.id, e.title, e.getAttribute('aria-description'),
                                   e.disabled || e.classList.contains('grau')]));
        for (const [id, titel, beschreibung, grau] of await beschreibungen()) {
            assert.ok(titel.length > 10, id);
            assert.equal(beschreibung, titel, id);
            assert.equal(titel.endsWith(texte.GrauKeinSpiel), grau, `${id}: ${titel}`);
        }
        await h.neuesSpiel(p, 'Anna');
        for (const [id, titel, , grau] of await beschreibungen()) {
            if (id === '110') assert.ok(titel.endsWith(texte.GrauNichtsZurueck), titel);
            else if (id === '111') assert.ok(titel.endsWith(texte.GrauNichtsWieder), titel);
            else assert.ok(!grau && !titel.includes('Grau'), `${id}: ${titel}`);
        }
        await p.close();
    });

    test('the status line: what the city window shows, switched and kept, read on F2', async () => {
        const p = await w.seite();
        await h.oeffnen(p, w.url, 5, 'de', { statuszeile: true });
        const zeile = () => p.$eval('#statuszeile', (e) => (e.hidden ? null : e.textContent));
        assert.equal(await zeile(), texte.StatuszeileLeer);
        await h.neuesSpiel(p, 'Anna');
        await runde(p);
        const m = /^(\d+)\.Runde · (.+): (-?\d+) Taler · alle Städte: (-?\d+) Taler · Bedarf (\d+) l · Ihr Bier dort (\d+) l$/
            .exec(await zeile());
        assert.ok(m, await zeile());
        assert.ok((await h.titel(p)).endsWith(` in ${m[2]}, ${m[1]}.Runde`));
        // The city window of the same city.
        await p.keyboard.down('Shift');
        await p.keyboard.press('F10');
        await p.keyboard.up('Shift');
        await h.dialog(p, 2);
        const info = await p.$eval('.vorlage[data-vorlage="2"] [data-id="109"]', (e) => e.value ?? e.textContent);
        assert.ok(info.startsWith(`Bedarf: ${m[5]} l,`), info);
        assert.match(info, new RegExp(`Kontostand: +${m[3]} Taler$`));
        await p.keyboard.press('Escape');
        await h.ruhig(p);
        // F2 has it read: the page's announcement says the line.
        await p.keyboard.press('F2');
        await p.waitForFunction(() => document.getElementById('ansage').textContent ===
            document.getElementById('statuszeile').textContent);
        // Switched off, the window is the original's again, and the choice is kept.
        const hoehe = () => p.$eval('#hauptfenster', (e) => e.offsetHeight);
        const mit = await hoehe();
        await h.menue(p, 114);
        assert.equal(await zeile(), null);
        assert.ok(await hoehe() < mit);
        await p.reload();
        await h.bereit(p);
        assert.equal(await zeile(), null);
        assert.equal(await p.$eval('.menuepunkt[data-id="114"]', (e) => e.getAttribute('aria-checked')), 'false');
        await h.menue(p, 114);
        assert.equal(await hoehe(), mit);
        await p.close();
    });
});
