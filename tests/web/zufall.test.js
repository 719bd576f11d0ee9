// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A fixed number of random player actions on the page: every dialog and message box the
// rules open must close again, the rules must never stop with an error, and the page must
// answer the next action. Catches a waiting call that the module cannot suspend.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { mitBrowser } = require('./browser.js');
const h = require('./hilfen.js');

const AKTIONEN = 150;

const w = mitBrowser(h.SEITE);

// The generator of the rules' own kind, so that a failing run can be repeated.
function zufall(saat) {
    let z = saat >>> 0;
    return (n) => {
        z = (Math.imul(z, 22695477) + 1) >>> 0;
        return ((z >>> 16) & 0x7fff) % n;
    };
}

// Closes whatever the rules show now, with a random answer, until nothing is shown.
async function allesSchliessen(p, r, gesehen) {
    for (let i = 0; i < 20; ++i) {
        await h.warte(15);
        const oben = await p.evaluate(() => {
            const f = [...document.querySelectorAll('.schicht .modal')].at(-1);
            if (!f) return null;
            return { vorlage: f.dataset.vorlage || '', meldung: f.classList.contains('meldung'),
                     knoepfe: [...f.querySelectorAll('button')].map((b) => b.name || '') };
        });
        if (!oben) {
            if (!(await p.evaluate(() => document.body.dataset.beschaeftigt))) return;
            continue;
        }
        gesehen.add(oben.meldung ? 'meldung' : oben.vorlage ? `dialog ${oben.vorlage}` : 'anderes');
        const taste = ['Enter', 'Escape'][r(2)];
        await p.keyboard.press(taste);
    }
    assert.fail('a window stayed open');
}

test(`${AKTIONEN} random actions leave the page working`, async () => {
    const p = await w.seite();
    await h.oeffnen(p, w.url, 3);
    await h.neuesSpiel(p, 'Zufall');

    const r = zufall(3);
    const gesehen = new Set();
    for (let i = 0; i < AKTIONEN; ++i) {
        const art = r(10);
        if (art < 5) await p.click(`button.befehl[data-id="${1 + r(8)}"]`);
        // Mostly back to the home city, where the money is.
        else if (art === 5) await p.keyboard.press(String([0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9][r(13)]));
        else if (art === 6) await p.mouse.click(...(await h.imClient(p, r(550), r(270))), { button: 'right' });
        else if (art === 7) await h.menue(p, 106);
        else if (art === 8) await p.click('button.befehl[data-id="5"]');
        else await h.menue(p, 108);
        await allesSchliessen(p, r, gesehen);
    }
    assert.deepEqual(p.seitenfehler || [], []);
    // The rules still answer: a round moves the title on.
    const vorher = await h.titel(p);
    await p.click('button.befehl[data-id="5"]');
    await allesSchliessen(p, r, gesehen);
    assert.notEqual(await h.titel(p), vorher);
    // Most kinds of window were opened on the way.
    assert.ok(gesehen.size >= 6, [...gesehen].join(', '));
    await p.close();
});
