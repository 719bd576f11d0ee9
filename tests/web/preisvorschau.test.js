// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The preview beside each price of "Preise ändern" on the page: a line beside the price of
// each brand the player has, renewed as a price is typed, the note where the buyers take
// none, read by a screen reader as the price's description; the dialog's own controls stay.
'use strict';

const assert = require('node:assert/strict');
const { before, test } = require('node:test');

const { mitBrowser, FIREFOX_LAEUFT } = require('./browser.js');
const h = require('./hilfen.js');

const w = mitBrowser(h.SEITE);
let p;

before(async () => {
    p = await w.seite();
    await h.oeffnen(p, w.url, 5);
});

const zeile = (id) => p.$eval(`.vorlage[data-vorlage="7"] [data-vorschau="${id}"]`,
    (z) => ({ text: z.textContent, hidden: z.hidden, id: z.id }));

test('each price has its preview, which follows what is typed', async () => {
    await h.neuesSpiel(p, 'Hans Meier');
    await p.click('.knopf[data-id="8"]');
    await h.dialog(p, 7);
    // The size the desktop gives the dialog with its preview (tests/ui/preisvorschau_test).
    if (!FIREFOX_LAEUFT) {
        assert.deepEqual(await p.$eval('.vorlage[data-vorlage="7"] .inhalt',
            (e) => [e.offsetWidth, e.offsetHeight]), [482, 179]);
    }
    const erste = await zeile(105);
    assert.match(erste.text, /^\d+ von \d+ Punkten?, Absatz \d+ l$/);
    assert.equal(erste.hidden, false);
    // No brand in the other slots: nothing beside their fields.
    for (const id of [106, 107]) assert.equal((await zeile(id)).hidden, true);
    // Beside the price's row, right of its unit, inside the window.
    const lage = await p.$eval('.vorlage[data-vorlage="7"]', (f) => {
        const r = (e) => e.getBoundingClientRect();
        const inhalt = r(f.querySelector('.inhalt'));
        const z = r(f.querySelector('[data-vorschau="105"]'));
        const preis = r(f.querySelector('[data-id="105"]'));
        return { links: z.left, preisRechts: preis.right, rechts: z.right, innen: inhalt.right,
                 oben: z.top, preisOben: preis.top };
    });
    assert.ok(lage.links > lage.preisRechts && lage.rechts <= lage.innen + 0.5, JSON.stringify(lage));
    assert.ok(Math.abs(lage.oben - lage.preisOben) < 2, JSON.stringify(lage));
    // The price names the line as its description, after its unit.
    const beschrieben = await p.$eval('.vorlage[data-vorlage="7"] [data-id="105"]',
        (e) => e.getAttribute('aria-describedby'));
    assert.ok(beschrieben.split(' ').includes(erste.id), beschrieben);

    await h.setzeFeld(p, 7, 105, '999');
    assert.equal((await zeile(105)).text, 'Zu teuer für diese Qualität: kein Absatz');
    await h.setzeFeld(p, 7, 105, '0.5');
    const billig = await zeile(105);
    assert.match(billig.text, /^\d+ von \d+ Punkten?, Absatz \d+ l$/);
    assert.notEqual(billig.text, erste.text);

    if (!FIREFOX_LAEUFT) {
        const feld = await p.$('.vorlage[data-vorlage="7"] [data-id="105"]');
        const k = await p.accessibility.snapshot({ root: feld, interestingOnly: false });
        assert.ok((k.description || '').includes(billig.text), JSON.stringify(k));
    }
    await p.keyboard.press('Escape');
    await h.ruhig(p);
});
