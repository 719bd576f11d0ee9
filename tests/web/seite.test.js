// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page's own looks where they must match the desktop's: the lines of a read-only field,
// the company values' header over its columns, the save window's keys and file type, the
// start before the module is ready.
'use strict';

const assert = require('node:assert/strict');
const { before, test } = require('node:test');

const { mitBrowser, server } = require('./browser.js');
const h = require('./hilfen.js');

const w = mitBrowser(h.SEITE);
let p;

before(async () => {
    p = await w.seite();
    // The page's own save window, which browsers without the File System Access API show.
    await h.ohneDateizugriff(p);
    await h.oeffnen(p, w.url, 1);
});

// The x of the first "/" of an element's text, in page pixels.
async function strichX(auswahl) {
    return p.$eval(auswahl, (e) => {
        const knoten = [...e.childNodes].find((k) => k.nodeType === Node.TEXT_NODE);
        const i = knoten.data.indexOf('/');
        const r = document.createRange();
        r.setStart(knoten, i);
        r.setEnd(knoten, i + 1);
        return r.getBoundingClientRect().left;
    });
}

test('"Firmenwerte": the header\'s columns stand over the lines\' columns', async () => {
    await h.neuesSpiel(p, 'Hans Meier');
    await h.menue(p, 106);
    await h.dialog(p, 8);
    const kopf = await strichX('.vorlage[data-vorlage="8"] .text');
    const zeile = await strichX('.vorlage[data-vorlage="8"] .liste .zeile');
    assert.ok(Math.abs(kopf - zeile) < 1, `header ${kopf}, lines ${zeile}`);
    await p.keyboard.press('Escape');
    await h.ruhig(p);
});

test('"Brauerei erweitern": the cost line breaks after "Taler", as on the desktop', async () => {
    // The dialog on a record as the rules fill it, its second field the cost line.
    const text = 'mal um 100l erweitern. Kosten:  5000 Taler pro 100l, maximal 12 Erweiterungen';
    await p.evaluate((t) => {
        SudkoSeite.dialog(10, [{ text: 'Brauerei in Seewehr der Marke', max: 50 },
                               { text: t, max: 81 }, { text: '', max: 50 },
                               { eintraege: [], auswahl: [], folge: [] }], '');
    }, text);
    await h.dialog(p, 10);
    const zeilen = await p.$eval('.vorlage[data-vorlage="10"] [data-id="103"]',
        (e) => e.value.split('\n'));
    assert.deepEqual(zeilen, ['mal um 100l erweitern. Kosten:  5000 Taler',
                              'pro 100l, maximal 12 Erweiterungen']);
    // OK hands the record's text back as it was.
    await p.click('.vorlage[data-vorlage="10"] button[data-id="1"]');
    await p.waitForSelector('.vorlage', { hidden: true });
    assert.equal(await p.evaluate(() => SudkoSeite.ergebnis[1].text), text);
});

test('the save window names the file type and its underlined keys work', async () => {
    await h.menue(p, 104);
    const fenster = await p.waitForSelector('.speichern', { timeout: 5000 });
    assert.equal(await fenster.$eval('select[name="dateityp"]',
        (e) => e.selectedOptions[0].textContent), 'Bier-Daten (*.SKO)');
    // Alt and the letter of "Datei&typ" go to the type, of "Datei&name" back to the name.
    await p.keyboard.down('Alt');
    await p.keyboard.press('t');
    await p.keyboard.up('Alt');
    assert.equal(await p.evaluate(() => document.activeElement.name), 'dateityp');
    await p.keyboard.down('Alt');
    await p.keyboard.press('n');
    await p.keyboard.up('Alt');
    assert.equal(await p.evaluate(() => document.activeElement.name), 'dateiname');
    await p.keyboard.type('probe');
    // Alt and the letter of "&Speichern" save.
    await p.keyboard.down('Alt');
    await p.keyboard.press('s');
    await p.keyboard.up('Alt');
    await p.waitForSelector('.speichern', { hidden: true });
    await h.ruhig(p);
    assert.match(await h.titel(p), /Hans Meier/);
    // The key was the window's: no menu opened behind it.
    assert.equal(await p.$('#menueleiste > .menuekopf.offen'), null);
});

test('before the module has started: the map and a loading line', async () => {
    // A first visit, on an address of its own: later visits take the module from the
    // service worker's cache at once.
    const s = await server(h.SEITE);
    try {
        await vorDemModul(s.url);
    } finally {
        await s.schliessen();
    }
});

async function vorDemModul(url) {
    const q = await w.seite();
    await q.setRequestInterception(true);
    let freigeben;
    const gehalten = new Promise((z) => { freigeben = z; });
    q.on('request', async (r) => {
        if (r.url().endsWith('/sudko.js')) await gehalten;
        r.continue();
    });
    // The page's own parts are in; the module is held back.
    await q.goto(`${url}?seed=1`, { waitUntil: 'domcontentloaded' });
    await q.waitForSelector('#laden');
    assert.match(await q.$eval('#laden', (e) => e.textContent), /wird geladen.*is loading/);
    assert.match(await q.$eval('#karte', (e) => getComputedStyle(e).backgroundImage), /karte\.bmp/);
    assert.equal(await q.$('body[data-bereit="1"]'), null);
    freigeben();
    await q.waitForSelector('body[data-bereit="1"]', { timeout: 10000 });
    assert.equal(await q.$('#laden'), null);
    await q.close();
}

test('the menu bar by keyboard: all four entries both ways, round, and Escape leaves', async () => {
    await p.bringToFront();
    await h.ruhig(p);
    const offen = () => p.evaluate(() => {
        const k = document.querySelector('#menueleiste > .menuekopf.offen');
        return k ? [...k.parentNode.children].indexOf(k) : -1;
    });
    assert.equal(await offen(), -1);
    await p.keyboard.press('F10');
    assert.equal(await offen(), 0);
    for (const soll of [1, 2, 3, 0]) {
        await p.keyboard.press('ArrowRight');
        assert.equal(await offen(), soll);
    }
    for (const soll of [3, 2, 1, 0]) {
        await p.keyboard.press('ArrowLeft');
        assert.equal(await offen(), soll);
    }
    await p.keyboard.press('Escape');
    assert.equal(await offen(), -1);
});

test('PageDown as the first key in a list: one page below the first entry, as on the desktop',
    async () => {
        const eintraege = Array.from({ length: 12 }, (_, i) => `Stadt ${String(i).padStart(2, '0')}`);
        await p.evaluate((e) => {
            SudkoSeite.dialog(6, [{ eintraege: e, auswahl: [], folge: e.map((_, i) => i) },
                                  { text: '', max: 20 }, { text: '', max: 50 }], '');
        }, eintraege);
        await h.dialog(p, 6);
        const liste = '.vorlage[data-vorlage="6"] [data-id="101"]';
        await p.focus(liste);
        const sichtbar = await p.$eval(liste, (l) =>
            Math.floor(l.clientHeight / l.querySelector('.zeile').offsetHeight));
        await p.keyboard.press('PageDown');
        const gewaehlt = await p.$eval(liste, (l) =>
            [...l.querySelectorAll('.zeile')].findIndex((z) => z.getAttribute('aria-selected') === 'true'));
        assert.ok(sichtbar > 1);
        assert.equal(gewaehlt, sichtbar - 1);
        await p.keyboard.press('Escape');
        await p.waitForSelector('.vorlage', { hidden: true });
    });
