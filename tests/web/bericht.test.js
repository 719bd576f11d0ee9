// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The month's report on the page: ten months played with the button, each report read from
// its window and held against what the city windows, their sales figures and "Firmenwerte"
// show for the same month; the switch under "Statistik" and the choice the browser keeps.
'use strict';

const assert = require('node:assert/strict');
const { before, test } = require('node:test');

const { mitBrowser } = require('./browser.js');
const h = require('./hilfen.js');

const SAAT = 5;
const MONATE = 10;

const w = mitBrowser(h.SEITE);
let p;

before(async () => {
    p = await w.seite();
    await h.oeffnen(p, w.url, SAAT);
});

const berichtZeilen = () => p.$$eval('.bericht .berichtzeile', (zs) => zs.map((z) => z.textContent));
const felder = (vorlage) => p.$$eval(`.vorlage[data-vorlage="${vorlage}"] [data-id]`,
    (es) => Object.fromEntries(es.map((e) => [e.dataset.id, e.value ?? e.textContent])));

// The city window of city k and its sales figures, opened from the keyboard.
async function stadtOeffnen(k) {
    await p.keyboard.press(String(k));
    await h.ruhig(p);
    await p.keyboard.down('Shift');
    await p.keyboard.press('F10');
    await p.keyboard.up('Shift');
    await h.dialog(p, 2);
    const info = await felder(2);
    await p.keyboard.press('Enter');
    await h.dialog(p, 3);
    const verkauf = await h.listenZeilen(p, 3, 101);
    await p.keyboard.press('Enter');
    await h.ruhig(p);
    return { info, verkauf };
}

// The report's lines against the windows of the same month; `staedte` maps a city's name to
// its number.
async function vergleichen(bericht, staedte, ich) {
    const werte = await h.firmenwerte(p);
    const werteZeile = (name) => werte.find((z) => z.startsWith(name + ' '));
    let stadt = null, sorten = 0, konten = 0, anteile = 0, m;
    for (const zeile of bericht) {
        if ((m = /^(.+), Bedarf (\d+) l:$/.exec(zeile))) {
            assert.ok(m[1] in staedte, zeile);
            stadt = await stadtOeffnen(staedte[m[1]]);
            assert.ok(stadt.info[109].startsWith(`Bedarf: ${m[2]} l,`), stadt.info[109]);
        } else if ((m = /^(.+): (\d+) von (\d+) l verkauft \(\d+% des Bedarfs\) zu ([\d.]+) Taler, (?:Konkurrenz ([\d.]+) bis ([\d.]+)|keine Konkurrenz)$/.exec(zeile))) {
            // "<owner>'s <brand>, quality, price, offer, sold"
            const kopf = `${ich}'s ${m[1]}, `;
            const eigene = stadt.verkauf.find((v) => v.startsWith(kopf));
            assert.ok(eigene, `${zeile} / ${stadt.verkauf.join('; ')}`);
            const t = eigene.slice(kopf.length).split(', ');
            assert.deepEqual([t[1], t[2], t[3]], [m[4], m[3], m[2]], zeile);
            const andere = stadt.verkauf.filter((v) => !v.startsWith(`${ich}'s `))
                .map((v) => v.split(', ')[2]);
            assert.equal(andere.length === 0, m[5] === undefined, zeile);
            if (andere.length) {
                assert.ok(andere.includes(m[5]) && andere.includes(m[6]), `${zeile} / ${andere}`);
            }
            ++sorten;
        } else if ((m = /^(.+): Einnahmen (-?\d+), Brauen (-?\d+), Konto (-?\d+) Taler \(vorher -?\d+\)$/.exec(zeile))) {
            assert.ok(m[1] in staedte, zeile);
            const a = await stadtOeffnen(staedte[m[1]]);
            assert.match(a.info[109], new RegExp(`Kontostand: +${m[4]} Taler$`), zeile);
            // One brewery of the player's there: its line ends with what brewing cost.
            const brauereien = [102, 103, 104].map((id) => a.info[id]).filter((z) => z && z.trim());
            if (brauereien.length === 1)
                assert.match(brauereien[0], new RegExp(`, +${m[3]}\\)$`), zeile);
            ++konten;
        } else if ((m = /^Zusammen: Einnahmen -?\d+, Brauen -?\d+, Firmenwert (-?\d+) Taler$/.exec(zeile))) {
            assert.match(werteZeile(ich), new RegExp(` ${m[1]} Taler$`), zeile);
        } else if ((m = /^(?:Marktführer: )?(.+?)(?::| mit) (\d+)%(?: \(vorher \d+%\))?$/.exec(zeile))) {
            const z = werteZeile(m[1]);
            if (!z) continue; // a company without capacity is not listed
            assert.ok(z.includes(` ${m[2]}% `), `${z} / ${zeile}`);
            ++anteile;
        }
    }
    assert.ok(sorten > 0 && konten > 0 && anteile > 0, bericht.join(' | '));
}

test('ten months: each report\'s numbers are those of the city windows and "Firmenwerte"',
    async () => {
        await h.neuesSpiel(p, 'Hans Meier');
        const staedte = {};
        for (let k = 0; k < 10; ++k) {
            await p.keyboard.press(String(k));
            await h.ruhig(p);
            staedte[/ in (.+), \d+\.Runde$/.exec(await h.titel(p))[1]] = k;
        }
        assert.equal(await p.$('.bericht'), null);
        for (let m = 0; m < MONATE; ++m) {
            await p.click('button.befehl[data-id="5"]');
            await h.ruhig(p);
            const b = await p.waitForSelector('.bericht[role="dialog"]', { timeout: 5000 });
            const fenster = await b.evaluate((f) => ({
                titel: f.querySelector('.fenstertitel').textContent,
                name: document.getElementById(f.getAttribute('aria-labelledby')).textContent,
                fokus: document.activeElement === f.querySelector('.berichttext'),
                modal: !!document.querySelector('.schicht'),
            }));
            assert.match(fenster.titel, /^Monatsbericht \d+\.Runde$/);
            assert.equal(fenster.name, fenster.titel);
            assert.equal(fenster.fokus, true);
            assert.equal(fenster.modal, false);
            await vergleichen(await berichtZeilen(), staedte, 'Hans Meier');
        }
        // Escape closes it; a command that is no round shows none again.
        await p.focus('.bericht .berichttext');
        await p.keyboard.press('Escape');
        assert.equal(await p.$('.bericht'), null);
        await h.firmenwerte(p);
        assert.equal(await p.$('.bericht'), null);
    });

test('the switch under "Statistik": off, the round shows no report, and the choice is kept',
    async () => {
        const geprueft = () => p.$eval('.menuepunkt[data-id="112"]',
            (e) => [e.getAttribute('role'), e.getAttribute('aria-checked')]);
        assert.deepEqual(await geprueft(), ['menuitemcheckbox', 'true']);
        await h.menue(p, 112);
        assert.deepEqual(await geprueft(), ['menuitemcheckbox', 'false']);
        await p.click('button.befehl[data-id="5"]');
        await h.ruhig(p);
        assert.equal(await p.$('.bericht'), null);
        // The next visit keeps the choice; switched on again, the next round has its report.
        await p.reload();
        await h.bereit(p);
        assert.deepEqual(await geprueft(), ['menuitemcheckbox', 'false']);
        await p.click('button.befehl[data-id="5"]');
        await h.ruhig(p);
        assert.equal(await p.$('.bericht'), null);
        await h.menue(p, 112);
        assert.deepEqual(await geprueft(), ['menuitemcheckbox', 'true']);
        await p.click('button.befehl[data-id="5"]');
        await h.ruhig(p);
        assert.ok(await p.$('.bericht'));
    });
