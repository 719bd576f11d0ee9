// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The map's marks as the module lays them out, the question before a game with changes
// since its last save goes, the keys of the file commands and of undo and redo, and the
// history table's keyboard on the latest round.
'use strict';

const assert = require('node:assert/strict');
const { before, test } = require('node:test');

const { mitBrowser } = require('./browser.js');
const h = require('./hilfen.js');

const w = mitBrowser(h.SEITE);
let p;

before(async () => {
    p = await w.seite();
    await p.setViewport({ width: 1400, height: 900 });
    await h.oeffnen(p, w.url, 1);
    await h.neuesSpiel(p, 'Hans Meier');
});

// Every rectangle of the marks has its colour on the map's canvas, in whole device pixels;
// the rest of the canvas is the map.
async function markenAufDerKarte() {
    return p.evaluate(() => {
        const c = document.getElementById('karte');
        const m = JSON.parse(Module.ccall('sudko_kartenmarken', 'string', ['number'],
                                          [Number(c.dataset.faktor)]));
        const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        // The colour of each device pixel as the marks leave it, the last one drawn winning.
        const soll = new Map();
        for (const [x, y, b, hoehe, farbe] of m.teile)
            for (let j = y; j < y + hoehe; ++j)
                for (let i = x; i < x + b; ++i) soll.set(j * c.width + i, farbe);
        const falsch = [];
        for (const [o, farbe] of soll) {
            const ist = '#' + [0, 1, 2].map((k) => d[o * 4 + k].toString(16).padStart(2, '0')).join('');
            if (ist !== farbe) falsch.push(`${o % c.width},${Math.floor(o / c.width)}: ${ist}`);
        }
        return { teile: m.teile.length, falsch: falsch.slice(0, 5), namen: m.namen };
    });
}

test('the map marks the selected city and the player\'s brewery, and names them', async () => {
    const heimat = (await h.titel(p)).replace(/^.* in (.*), \d+\.Runde$/, '$1');
    let m = await markenAufDerKarte();
    assert.ok(m.teile > 0);
    assert.deepEqual(m.falsch, []);
    assert.ok(m.namen.includes(`${heimat}, ausgewählt, eigene Brauerei`), m.namen.join('|'));
    // Another city chosen: the frame goes there, the brewery stays.
    await p.keyboard.press('F6');
    await h.ruhig(p);
    m = await markenAufDerKarte();
    assert.deepEqual(m.falsch, []);
    assert.ok(m.namen.includes(`${heimat}, eigene Brauerei`), m.namen.join('|'));
    assert.equal(m.namen.filter((n) => n.endsWith(', ausgewählt')).length, 1);
});

test('New and Open ask before a game with changes goes; Ctrl+N, Ctrl+O, Ctrl+S', async () => {
    await p.click('button.befehl[data-id="5"]');
    await h.ruhig(p);
    const runde = () => h.titel(p).then((t) => t.replace(/^.*, (\d+)\.Runde$/, '$1'));
    assert.equal(await runde(), '2');
    // Ctrl+N asks; cancelled, the game goes on as it was.
    await p.keyboard.down('Control');
    await p.keyboard.press('n');
    await p.keyboard.up('Control');
    const frage = await p.waitForSelector('.meldung', { timeout: 5000 });
    const knoepfe = await frage.$$eval('button', (bs) => bs.map((b) => b.textContent));
    assert.deepEqual(knoepfe, ['Speichern', 'Nicht speichern', 'Abbrechen']);
    const d = await h.meldung(p, 'abbrechen');
    assert.match(d.text, /seit dem letzten Speichern/);
    assert.equal(d.titel, 'SUDKO!');
    await h.ruhig(p);
    assert.equal(await runde(), '2');
    assert.equal(await p.$('.vorlage'), null);
    // Escape cancels "Öffnen" as well.
    await h.menue(p, 102);
    await p.waitForSelector('.meldung button[name="nichtSpeichern"]', { timeout: 5000 });
    await p.keyboard.press('Escape');
    await p.waitForSelector('.meldung', { hidden: true });
    assert.equal(await runde(), '2');
    // "Nicht speichern": the new game comes.
    await p.keyboard.down('Control');
    await p.keyboard.press('n');
    await p.keyboard.up('Control');
    await h.meldung(p, 'nichtSpeichern');
    await h.dialog(p, 1);
    await p.keyboard.type('Eva');
    await p.keyboard.press('Enter');
    await h.meldung(p);
    await h.ruhig(p);
    assert.equal(await runde(), '1');
    // Nothing to lose in a game just begun: Ctrl+N goes straight to the name dialog.
    await p.keyboard.down('Control');
    await p.keyboard.press('n');
    await p.keyboard.up('Control');
    await h.dialog(p, 1);
    await p.keyboard.press('Escape');
    await h.ruhig(p);
});

test('Ctrl+Z takes the warehouse back, Ctrl+Shift+Z builds it again', async () => {
    const spiel = () => p.evaluate(() => Module.ccall('sudko_spieltext', 'string', [], []));
    const grau = (id) => p.$eval(`.menuepunkt[data-id="${id}"]`, (e) => e.classList.contains('grau'));
    const mitStrg = async (umschalt) => {
        await p.keyboard.down('Control');
        if (umschalt) await p.keyboard.down('Shift');
        await p.keyboard.press(umschalt ? 'Z' : 'z');
        if (umschalt) await p.keyboard.up('Shift');
        await p.keyboard.up('Control');
        await h.ruhig(p);
    };
    const vorher = await spiel();
    assert.equal(await grau(110), true);
    await p.click('button.befehl[data-id="3"]');
    await h.meldung(p, 'ja');
    await h.ruhig(p);
    const mitLager = await spiel();
    assert.notEqual(mitLager, vorher);
    assert.equal(await grau(110), false);
    assert.equal(await grau(111), true);
    await mitStrg(false);
    assert.equal(await spiel(), vorher);
    assert.equal(await grau(110), true);
    assert.equal(await grau(111), false);
    // Nothing more to take back: the key does nothing.
    await mitStrg(false);
    assert.equal(await spiel(), vorher);
    await mitStrg(true);
    assert.equal(await spiel(), mitLager);
    assert.equal(await grau(111), true);
});

test('the history table\'s keyboard starts on the latest round', async () => {
    for (let i = 0; i < 3; ++i) {
        await p.click('button.befehl[data-id="5"]');
        await h.ruhig(p);
    }
    await h.menue(p, 109);
    await p.waitForSelector('.verlauf [role="row"] [role="rowheader"]');
    const fokus = () => p.evaluate(() => {
        const e = document.activeElement;
        const zeile = e.closest('[role="row"]');
        return [zeile.firstElementChild.textContent,
                Array.prototype.indexOf.call(zeile.children, e)];
    });
    await p.waitForFunction(() => document.activeElement.closest('.verlauf [role="row"]'));
    assert.deepEqual(await fokus(), ['4', 0]);
    await p.keyboard.press('ArrowRight');
    assert.deepEqual(await fokus(), ['4', 1]);
    await p.keyboard.press('ArrowUp');
    assert.deepEqual(await fokus(), ['3', 1]);
    await p.keyboard.down('Control');
    await p.keyboard.press('Home');
    await p.keyboard.up('Control');
    assert.deepEqual(await fokus(), ['1', 1]);
});
