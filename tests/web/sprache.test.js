// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page's language: `?sprache=` in the address, else the browser's languages. In every
// language of po/LINGUAS every window the commands open shows no German or English word but
// a name and the language's own, and in every language every text of a dialog fits its
// control.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, test } = require('node:test');

const { mitBrowser } = require('./browser.js');
const h = require('./hilfen.js');

const w = mitBrowser(h.SEITE);
const WURZEL = path.resolve(__dirname, '..', '..');

const woerter = (text) => (text.match(/\p{L}{2,}/gu) || []).map((x) => x.toLowerCase());

const { SPRACHEN } = h;

// The entries of a catalog: [German, translation], the forms of a plural one after another.
function eintraege(sprache) {
    const katalog = fs.readFileSync(path.join(WURZEL, 'po', `${sprache}.po`), 'utf8');
    const literal = (teil) => [...teil.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((t) => t[1]).join('');
    const aus = [];
    for (const e of katalog.split(/\n\n/)) {
        const id = e.match(/^msgid ((?:"(?:[^"\\]|\\.)*"\n?)+)/m);
        if (!id || literal(id[1]) === '') continue;
        const strs = [...e.matchAll(/^msgstr(?:\[\d\])? ((?:"(?:[^"\\]|\\.)*"\n?)+)/gm)];
        aus.push([literal(id[1]), strs.map((m) => literal(m[1])).join(' ')]);
    }
    return aus;
}
const ohneFormate = (t) => t.replace(/%[-+ #0-9.*]*[a-zA-Z]+/g, ' ');

// The translation of a German text in a language.
const uebersetzt = (sprache, deutsch) => sprache === 'de' ? deutsch
    : eintraege(sprache).find(([id]) => id === deutsch)[1];

// The words of the German texts and, with `englisch`, of the English ones, their formats
// left out, that are no name of the world, not one of the few words every language writes
// alike, and no word of language `eigen`'s own texts.
function fremdeWoerter(eigen, englisch) {
    const fremd = new Set();
    for (const [id, en] of eintraege('en')) {
        for (const x of woerter(ohneFormate(id))) fremd.add(x);
        if (englisch) for (const x of woerter(ohneFormate(en))) fremd.add(x);
    }
    const welt = fs.readFileSync(path.join(WURZEL, 'game', 'welt.cpp'), 'utf8');
    // "sprache" is the address parameter the manuals name.
    const gleich = new Set(['in', 'name', 'ok', 'sko', 'sudko', 'taler', 'version', 'browser',
        'javascript', 'webassembly', 'sprache']);
    for (const m of welt.matchAll(/"([^"]*)"/g)) for (const x of woerter(m[1])) gleich.add(x);
    for (const [, t] of eintraege(eigen)) for (const x of woerter(ohneFormate(t))) gleich.add(x);
    for (const x of gleich) fremd.delete(x);
    return fremd;
}

// Everything the page shows now: its text, hidden menus included, and the names and tips of
// its elements. The line for a browser without scripts is in every language and not shown,
// and a script's text is no text of the page.
const gezeigt = (p) => p.evaluate(() => [document.title, (() => {
    const kopie = document.body.cloneNode(true);
    for (const n of kopie.querySelectorAll('noscript, script')) n.remove();
    return kopie.textContent;
})(),
    ...[...document.querySelectorAll('[aria-label], [title]')]
        .flatMap((e) => [e.getAttribute('aria-label') || '', e.getAttribute('title') || ''])]
    .join('\n'));

// The texts of the open template dialog that do not fit their controls. An entry field
// scrolls its text and reports no overflow, so its text is measured in its font.
const zuGross = (p) => p.$eval('.vorlage', (d) => {
    const messer = document.createElement('canvas').getContext('2d');
    const zuBreit = (e) => {
        if (e.tagName !== 'INPUT')
            return e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight;
        const stil = getComputedStyle(e);
        messer.font = stil.font;
        const innen = e.clientWidth - parseFloat(stil.paddingLeft) - parseFloat(stil.paddingRight);
        return messer.measureText(e.value).width > innen + 0.5;
    };
    return [...d.querySelectorAll('button, .text, input')].filter(zuBreit)
        .map((e) => `${d.dataset.vorlage}: ${e.value || e.textContent}`);
});

// The command buttons whose labels do not fit, measured in their font: a button centres
// its label and reports no overflow.
const befehleZuGross = (p) => p.$$eval('button.befehl', (knoepfe) => {
    const messer = document.createElement('canvas').getContext('2d');
    return knoepfe.filter((b) => {
        const stil = getComputedStyle(b);
        messer.font = `${stil.fontSize} ${stil.fontFamily}`;
        return messer.measureText(b.textContent).width > b.clientWidth + 0.5;
    }).map((b) => `${b.dataset.id}: ${b.textContent}`);
});

// Answers every window the last action opened: the name dialog with a name, the city
// window with its sales figures, questions with No, the rest with Cancel where there is one,
// and collects what each showed.
async function antworten(p, seiten, nichtPassend, besucht) {
    for (let ruhe = 0; ruhe < 3;) {
        await h.warte(60);
        const vorlage = await p.$('.vorlage');
        const meldung = await p.$('.meldung');
        if (!vorlage && !meldung) {
            const frei = await p.evaluate(() => !document.body.dataset.beschaeftigt);
            ruhe = frei ? ruhe + 1 : 0;
            continue;
        }
        ruhe = 0;
        seiten.push(await gezeigt(p));
        if (meldung) {
            // The question before a game goes lets the command go on.
            const name = (await p.$('.meldung button[name="nichtSpeichern"]')) ? 'nichtSpeichern'
                : (await p.$('.meldung button[name="nein"]')) ? 'nein' : 'ok';
            await p.click(`.meldung button[name="${name}"]`);
            await p.waitForSelector('.meldung', { hidden: true });
            continue;
        }
        nichtPassend.push(...await zuGross(p));
        const id = Number(await vorlage.evaluate((d) => d.dataset.vorlage));
        besucht.add(id);
        if (id === 1) await p.keyboard.type('Erika Mustermann');
        const knopf = await p.$(`.vorlage [data-id="${id === 1 || id === 2 ? 1 : 2}"]`)
            || await p.$('.vorlage [data-id="1"]');
        await knopf.click();
        await p.waitForFunction((alt) => document.querySelector('.vorlage') !== alt, {}, vorlage);
    }
}

// A game on the page in `sprache`: every command in two cities, the city window, the
// company values, the About box, a loaded game's new brand and its brewery, the history
// and the save window.
async function rundgang(sprache) {
    const p = await w.seite();
    // The page's own save window, which browsers without the File System Access API show.
    await h.ohneDateizugriff(p);
    await p.setViewport({ width: 1400, height: 900 });
    await h.oeffnen(p, w.url, 1, sprache);
    const seiten = [await gezeigt(p)];
    const nichtPassend = [...await befehleZuGross(p), ...await h.menueOhnePlatz(p)];
    const besucht = new Set();
    await h.menue(p, 101);
    await antworten(p, seiten, nichtPassend, besucht);
    // The home city first, where the player's money is, then another.
    for (const stadt of [null, '8']) {
        if (stadt) {
            await p.keyboard.press(stadt);
            await h.ruhig(p);
        }
        for (const id of [1, 2, 3, 6, 4, 8, 7, 5]) {
            await p.click(`button.befehl[data-id="${id}"]`);
            await antworten(p, seiten, nichtPassend, besucht);
        }
        await p.keyboard.down('Shift');
        await p.keyboard.press('F10');
        await p.keyboard.up('Shift');
        await antworten(p, seiten, nichtPassend, besucht);
    }
    for (const id of [106, 108]) {
        await h.menue(p, id);
        await antworten(p, seiten, nichtPassend, besucht);
    }
    // A saved game with money enough for a second brand, which then gets a brewery.
    // First the question whether to save the game in play, measured as every window is.
    await h.menue(p, 102);
    const frage = await p.waitForSelector('.meldung button[name="nichtSpeichern"]');
    seiten.push(await gezeigt(p));
    const [wahl] = await Promise.all([p.waitForFileChooser(), frage.click()]);
    await wahl.accept([path.join(WURZEL, 'tests', 'golden', 'befehle.dateien', 'reich.SKO')]);
    await h.ruhig(p);
    await p.keyboard.press('0');
    await h.ruhig(p);
    await p.click('button.befehl[data-id="7"]');
    seiten.push(await gezeigt(p));
    await h.meldung(p, 'ja');
    await h.ruhig(p);
    await p.click('button.befehl[data-id="1"]');
    await antworten(p, seiten, nichtPassend, besucht);
    await h.menue(p, 109);
    await p.waitForSelector('.verlauf canvas[data-art="anteil"]');
    seiten.push(await gezeigt(p));
    seiten.push(await p.evaluate(() => [...document.querySelectorAll('.verlauf canvas')]
        .flatMap((c) => {
            const d = Chart.getChart(c);
            return [d.options.plugins.title.text, d.options.scales.x.title.text,
                d.options.scales.y.title.text, ...d.data.datasets.map((ds) => ds.label)];
        }).join('\n')));
    await h.menue(p, 104);
    await p.waitForSelector('.speichern');
    seiten.push(await gezeigt(p));
    await p.click('.speichern button[name="abbrechen"]');
    seiten.push(await gezeigt(p));
    assert.deepEqual([...besucht].sort((a, b) => a - b), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);
    return { p, seiten, nichtPassend };
}

for (const sprache of SPRACHEN) {
    describe(`the page in ${sprache}`, () => {
        test(`?sprache=${sprache} shows no foreign word apart from names, and every text fits`,
            async () => {
                const { p, seiten, nichtPassend } = await rundgang(sprache);
                assert.equal(await p.evaluate(() => document.documentElement.lang), sprache);
                assert.match(await h.titel(p), /^SUDKO! - Erika Mustermann /);
                const fremd = fremdeWoerter(sprache, true);
                assert.ok(fremd.has('brauerei') && fremd.has('runde'));
                const funde = [];
                for (const s of seiten)
                    for (const zeile of s.split('\n')) {
                        const w2 = woerter(zeile).filter((x) => fremd.has(x));
                        if (w2.length) funde.push(`${w2.join(',')}: ${zeile.trim().slice(0, 120)}`);
                    }
                assert.deepEqual([...new Set(funde)], []);
                assert.deepEqual(nichtPassend, []);

                // The manual (the English one where the language has none of its own) and the
                // end page in the language as well; a manual's prose is checked for German
                // words only, as an English word is often a word of another language too.
                const eigenes = fs.existsSync(path.join(WURZEL, 'resources',
                    `handbuch.${sprache}.html`));
                const neu = new Promise((z) => w.b.once('targetcreated', z));
                await h.menue(p, 107);
                const handbuch = await (await neu).page();
                await handbuch.waitForFunction(() => document.readyState === 'complete');
                assert.ok(handbuch.url().endsWith(`handbuch.${eigenes ? sprache : 'en'}.html`));
                const text = await handbuch.$eval('body', (b) => b.textContent);
                const deutsch = fremdeWoerter(sprache, false);
                assert.deepEqual([...new Set(woerter(text).filter((x) => deutsch.has(x)))], []);
                await handbuch.close();
                // The game has changes: "Ende" asks first.
                await h.ende(p);
                await p.waitForFunction((s) => window.location.href.endsWith(`ende.${s}.html`), {},
                    sprache);
                assert.ok((await p.$eval('body', (b) => b.textContent))
                    .includes(uebersetzt(sprache, 'Das Spiel ist beendet.')));
                assert.equal(await p.$eval('a', (a) => a.getAttribute('href')),
                    `index.html?sprache=${sprache}`);
                await p.close();
            });
    });
}

// The tests' pseudo-language, built into the page of a build with tests (cmake/Pseudo.cmake):
// every text 40 % longer than the German, and still every text has room in its control.
describe('the page in the pseudo-language', () => {
    test('?sprache=qps: every text fits its control', async () => {
        const { p, seiten, nichtPassend } = await rundgang('qps');
        assert.equal(await p.evaluate(() => document.documentElement.lang), 'qps');
        assert.ok(seiten.some((s) => s.includes('[Bŕáüéŕéí báüéñ')));
        assert.deepEqual(nichtPassend, []);
        await p.close();
    });
});

describe('the page in German', () => {
    test('in German every text fits as well', async () => {
        const { p, nichtPassend, seiten } = await rundgang('de');
        assert.equal(await p.evaluate(() => document.documentElement.lang), 'de');
        assert.ok(seiten.some((s) => s.includes('Sie übernehmen die')));
        assert.deepEqual(nichtPassend, []);
        await p.close();
    });

    test('without ?sprache the languages of the browser decide', async () => {
        // "xx" and "yy" are codes no catalog has.
        const faelle = [
            [['xx-XX', 'en-GB', 'de'], null, 'en'],
            [['de-AT', 'en'], null, 'de'],
            [['xx-XX', 'yy'], null, 'de'],
            [['en-US'], 'de', 'de'],
            [['de-DE'], 'en', 'en'],
            [['en-US'], 'xx', 'en'],
            ...SPRACHEN.map((s) => [['xx', `${s}-ZZ`, 'de'], null, s]),
            ...SPRACHEN.map((s) => [['de-DE'], s, s]),
        ];
        for (const [sprachen, adresse, erwartet] of faelle) {
            const p = await w.seite();
            await p.evaluateOnNewDocument((s) => {
                Object.defineProperty(navigator, 'languages', { get: () => s });
            }, sprachen);
            await h.oeffnen(p, w.url, 1, adresse);
            assert.equal(await p.evaluate(() => document.documentElement.lang), erwartet,
                `${sprachen} ${adresse}`);
            const knopf = await p.$eval('button.befehl[data-id="5"]', (b) => b.textContent);
            assert.equal(knopf, uebersetzt(erwartet, 'Nächste Runde'));
            await p.close();
        }
    });
});
