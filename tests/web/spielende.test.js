// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The summary at the end of a game on the page: the golden script's game in its 35th round,
// played with the button until the player's company goes bankrupt; after the message of the
// end the summary opens, and its lines are held against "Firmenwerte" as it showed the
// companies right before that month, and against the history window's table. "Neues Spiel"
// there begins a new game.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { before, test } = require('node:test');

const { mitBrowser } = require('./browser.js');
const h = require('./hilfen.js');

const DATEI = path.join(h.WURZEL, 'tests', 'golden', 'bericht.dateien', 'monat34.SKO');

const w = mitBrowser(h.SEITE);
let p;

before(async () => {
    p = await w.seite();
    await h.ohneDateizugriff(p);
    await h.oeffnen(p, w.url, 3);
});

// The history window's table: the head and every row's texts.
async function verlauf() {
    await h.menue(p, 109);
    await p.waitForSelector('.verlauf [role="row"] [role="cell"]');
    const t = await p.evaluate(() => ({
        kopf: [...document.querySelectorAll('.verlauf [role="columnheader"]')].map((e) => e.textContent),
        zeilen: [...document.querySelectorAll('.verlauf .rumpf [role="row"]')]
            .map((z) => [...z.children].map((e) => e.getAttribute('aria-label') || e.textContent)),
    }));
    await p.click('.verlauf .schliessen');
    return t;
}

test('bankruptcy: the summary beside the message, as "Firmenwerte" and the history show', async () => {
    const [wahl] = await Promise.all([p.waitForFileChooser(), h.menue(p, 102)]);
    await wahl.accept([DATEI]);
    await h.ruhig(p);
    assert.match(await h.titel(p), /35\.Runde$/);
    const ich = (await h.titel(p)).match(/^SUDKO! - (.+) in /)[1];
    // The price the golden script sets, so that the company goes bankrupt soon.
    await p.click('button.befehl[data-id="8"]');
    await h.dialog(p, 7);
    await h.setzeFeld(p, 7, 105, '3.20');
    await p.keyboard.press('Enter');
    await h.ruhig(p);

    let werte = [], titel = '', meldung = null;
    for (let m = 0; m < 6 && !meldung; ++m) {
        werte = await h.firmenwerte(p);
        titel = await h.titel(p);
        // A company worth less than nothing is dissolved as the month begins.
        const pleite = werte.some((z) => z.startsWith(ich + ' ') && / -\d+ Taler$/.test(z));
        await p.click('button.befehl[data-id="5"]');
        if (pleite) meldung = await h.meldung(p);
        await h.ruhig(p);
        assert.equal(await p.$('.spielende') !== null, pleite, titel);
    }
    // The message of the end stays as it was.
    assert.equal(meldung.text, `Die Firma von ${ich} ist Pleite und wurde aufgelöst`);
    const ende = await p.$eval('.spielende', (f) => ({
        titel: f.querySelector('.fenstertitel').textContent,
        name: document.getElementById(f.getAttribute('aria-labelledby')).textContent,
        zeilen: [...f.querySelectorAll('.berichtzeile')].map((z) => z.textContent),
        knoepfe: [...f.querySelectorAll('button')].map((b) => [b.name, b.textContent]),
        fokus: f.contains(document.activeElement),
    }));
    assert.equal(ende.titel, 'Spielende');
    assert.equal(ende.name, 'Spielende');
    assert.ok(ende.fokus);
    assert.deepEqual(ende.knoepfe, [['neuesSpiel', 'Neues Spiel'], ['schliessen', 'Schließen']]);
    assert.equal(ende.zeilen[0], `${ich} ist pleite, die Firma ist aufgelöst.`);

    // The history's value of the player's company at the beginning of a round.
    const v = await verlauf();
    // The player's two columns: the company value, then the share of the market.
    const spalte = v.kopf.findIndex((k) => k.startsWith(`${ich}: `));
    assert.ok(spalte > 0, v.kopf.join(', '));
    const wert = (runde) => {
        const z = v.zeilen.find((r) => r[0] === String(runde));
        return z ? z[spalte].replace(/ Taler$/, '') : '(no row)';
    };
    let stand = 0, punkte = 0, monate = 0, runden = 0, anteil = 0, m;
    for (const zeile of ende.zeilen) {
        if ((m = /^(\d+) Runden gespielt$/.exec(zeile))) {
            // The title named the round the game ended in, which was not played.
            assert.ok(titel.endsWith(`, ${Number(m[1]) + 1}.Runde`), titel);
            ++runden;
        } else if ((m = /^\d+\. (.+): (-?\d+) Taler, (\d+)%, Absatz (\d+) l, Kapazität (\d+) l$/.exec(zeile))) {
            // "Firmenwerte" lists the companies that brew: "name sold/capacity share% value Taler".
            const z = werte.find((x) => x.startsWith(m[1] + ' '));
            if (m[5] === '0') {
                assert.equal(z, undefined, zeile);
            } else {
                const t = /^.{17} +(\d+)\/ *(\d+) +(\d+)% +(-?\d+) Taler$/.exec(z || '');
                assert.ok(t, `${zeile} / ${z}`);
                assert.deepEqual([t[1], t[2], t[3], t[4]], [m[4], m[5], m[3], m[2]], zeile);
            }
            ++stand;
        } else if ((m = /^(\d+)\.Runde: (-?\d+) Taler$/.exec(zeile))) {
            assert.equal(m[2], wert(Number(m[1])), zeile);
            ++punkte;
        } else if ((m = /^(?:Bester|Schlechtester) Monat: (\d+)\.Runde, Firmenwert (-?\d+) Taler \(vorher (-?\d+)\)$/.exec(zeile))) {
            assert.deepEqual([m[3], m[2]], [wert(Number(m[1])), wert(Number(m[1]) + 1)], zeile);
            ++monate;
        } else if ((m = /^Höchster Marktanteil: ([\d.]+)% zu Beginn der (\d+)\.Runde$/.exec(zeile))) {
            const z = v.zeilen.find((r) => r[0] === m[2]);
            assert.ok(z, zeile);
            assert.equal(z[spalte + 1], `${m[1]} %`, `${zeile} / ${z}`);
            ++anteil;
        }
    }
    assert.deepEqual([stand, runden, monate, anteil], [10, 1, 2, 1], ende.zeilen.join(' | '));
    assert.ok(punkte >= 2, ende.zeilen.join(' | '));

    // "Neues Spiel" begins one as the menu does; the summary goes.
    await p.click('.spielende button[name="neuesSpiel"]');
    await h.ohneSpeichern(p);
    await h.dialog(p, 1);
    await p.keyboard.type('Erna');
    await p.keyboard.press('Enter');
    await h.meldung(p);
    await h.ruhig(p);
    assert.equal(await p.$('.spielende'), null);
    assert.match(await h.titel(p), /^SUDKO! - Erna in .+, 1\.Runde$/);
});
