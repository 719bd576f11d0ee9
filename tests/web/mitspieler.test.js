// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Three humans at one screen on the page: two join after "Neu" through the menu, the turn
// goes round with the screen between turns covering the page (read out, its one button with
// the keyboard), the title names whose turn it is, "Firmenwerte" marks the humans' companies
// and each human is shown their own report; a game of three the runner saved goes on here.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { before, test } = require('node:test');

const { mitBrowser } = require('./browser.js');
const h = require('./hilfen.js');

const w = mitBrowser(h.SEITE);
let p;

before(async () => {
    p = await w.seite();
    await h.oeffnen(p, w.url, 3);
});

async function mitspieler(name) {
    await h.menue(p, 113);
    const d = await h.dialog(p, 1);
    assert.equal(await d.evaluate((e) => e.closest('.fenster').querySelector('.fenstertitel')
        .textContent), 'Mitspieler');
    await p.keyboard.type(name);
    await p.keyboard.press('Enter');
    assert.ok((await h.meldung(p)).text.startsWith(`${name} übernimmt`));
    await h.ruhig(p);
}

const grau = (id) => p.$eval(`.menuepunkt[data-id="${id}"]`, (e) => e.classList.contains('grau'));

// "Nächste Runde" and the screen between turns, answered from the keyboard: what it showed.
async function weiter() {
    await p.click('button.befehl[data-id="5"]');
    const s = await p.waitForSelector('.spielerwechsel', { timeout: 5000 });
    const gezeigt = await s.evaluate((e) => {
        const r = e.getBoundingClientRect();
        const mitte = document.elementFromPoint(innerWidth / 2, innerHeight / 3);
        return {
            rolle: e.getAttribute('role'),
            modal: e.getAttribute('aria-modal'),
            name: document.getElementById(e.getAttribute('aria-labelledby')).textContent,
            live: e.querySelector('.wer').getAttribute('aria-live'),
            fokus: document.activeElement === e.querySelector('button[name="ok"]'),
            bedeckt: r.left <= 0 && r.top <= 0 && r.right >= innerWidth &&
                r.bottom >= innerHeight && e.contains(mitte),
        };
    });
    await p.keyboard.press('Enter');
    await p.waitForSelector('.spielerwechsel', { hidden: true });
    await h.ruhig(p);
    return gezeigt;
}

test('three humans: joining, the turns of two months and the screen between them', async () => {
    assert.ok(await grau(113));
    await h.neuesSpiel(p, 'Anna');
    assert.ok(!(await grau(113)));
    await mitspieler('Bert');
    await mitspieler('Carla');
    const werte = await h.firmenwerte(p);
    assert.equal(werte.filter((z) => z.startsWith('* ')).length, 3, werte.join(' | '));

    const namen = ['Anna', 'Bert', 'Carla'];
    for (let runde = 1; runde <= 2; ++runde) {
        for (let i = 1; i <= 3; ++i) {
            const wer = namen[i % 3];
            const s = await weiter();
            assert.deepEqual(s, { rolle: 'alertdialog', modal: 'true', name: `${wer} ist am Zug`,
                                  live: 'assertive', fokus: true, bedeckt: true });
            const t = await h.titel(p);
            assert.ok(t.startsWith(`SUDKO! - ${wer} in `), t);
            assert.ok(t.endsWith(`, ${i === 3 ? runde + 1 : runde}.Runde`), t);
            assert.ok(await grau(113));
            // From the second month on, each human's report of the month before, for their
            // own home city.
            const bericht = await p.$('.bericht');
            assert.equal(!!bericht, runde === 2 || i === 3);
            if (bericht) {
                const stadt = / in (.+), \d+\.Runde$/.exec(t)[1];
                const text = await bericht.evaluate((e) => e.textContent);
                assert.ok(text.includes(stadt), `${stadt}: ${text}`);
            }
        }
    }
});

test('a game of three the runner saved goes on with every seat', async () => {
    const datei = fs.readFileSync(
        path.join(h.WURZEL, 'tests', 'golden', 'dreispieler.dateien', 'runde2.SKO'));
    await p.evaluate(async (bytes) => {
        FS.writeFile('/spiele/runde2.SKO', new Uint8Array(bytes));
        SudkoSeite.dateiOeffnen = async () => '/spiele/runde2.SKO';
        await SudkoSeite.ablauf('sudko_befehl', [102]);
    }, [...datei]);
    assert.match(await h.titel(p), /^SUDKO! - Anna in .*, 2\.Runde$/);
    assert.equal((await weiter()).name, 'Bert ist am Zug');
    assert.equal((await weiter()).name, 'Carla ist am Zug');
    assert.equal((await weiter()).name, 'Anna ist am Zug');
    assert.match(await h.titel(p), /^SUDKO! - Anna in .*, 3\.Runde$/);
});
