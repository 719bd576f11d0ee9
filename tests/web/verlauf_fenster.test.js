// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The history window on the screen: it scales with the main window (on a 4K screen beside it,
// on a small one below it), opens at its top with its close button in view, draws its charts
// for the device pixels they cover, and keeps its table's head in view while the rows scroll.
// On a phone's touch screen: finger.test.js.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { mitBrowser } = require('./browser.js');
const h = require('./hilfen.js');

const w = mitBrowser(h.SEITE);

// A game of `n` rounds with the history window open, on a viewport `ansicht`.
async function mitVerlauf(ansicht, n) {
    const p = await w.seite();
    await p.setViewport(ansicht);
    await h.oeffnen(p, w.url, 1);
    await h.neuesSpiel(p, 'Hans Meier');
    for (let i = 0; i < n; ++i) {
        await p.click('button.befehl[data-id="5"]');
        await h.ruhig(p);
    }
    await h.menue(p, 109);
    await p.waitForSelector('.verlauf canvas[data-art="anteil"]');
    return p;
}

// Where the windows are, on the screen, and what the history window's parts measure.
function lage(p) {
    return p.evaluate(() => {
        const r = (e) => e.getBoundingClientRect().toJSON();
        const f = document.querySelector('.verlauf');
        return {
            sicht: [innerWidth, innerHeight], geraet: devicePixelRatio,
            massstab: Number(document.body.dataset.massstab),
            haupt: r(document.getElementById('hauptfenster')), verlauf: r(f),
            eigen: f.offsetWidth, zu: r(f.querySelector('.schliessen')),
            titel: r(f.querySelector('.fenstertitel')),
            // Each chart's canvas against the device pixels it covers.
            leinwand: [...f.querySelectorAll('canvas')].map((c) => [c.width, r(c).width]),
            finger: document.body.classList.contains('finger'),
        };
    });
}

// The close button in view and pressable.
function zuSichtbar(l, was) {
    assert.ok(l.zu.top >= 0 && l.zu.bottom <= l.sicht[1] && l.zu.left >= 0 &&
              l.zu.right <= l.sicht[0], `${was}: close button at ${JSON.stringify(l.zu)}`);
}

function scharf(l, was) {
    for (const [pixel, breite] of l.leinwand)
        assert.ok(Math.abs(pixel - breite * l.geraet) <= 1, `${was}: ${pixel} for ${breite}`);
}

test('4K: beside the main window at its scale, its head in view while the table scrolls',
    async () => {
        const p = await mitVerlauf({ width: 3840, height: 2160 }, 30);
        const l = await lage(p);
        // One scale for both, more than twice the window's own size.
        assert.ok(l.massstab >= 2, `scale ${l.massstab}`);
        assert.ok(Math.abs(l.verlauf.width - l.eigen * l.massstab) < 2, JSON.stringify(l));
        // Its caption as high as the main window's, at the same scale.
        assert.ok(Math.abs(l.titel.height - 18 * l.massstab) < 1, `caption ${l.titel.height}`);
        assert.ok(l.verlauf.left >= l.haupt.right, 'beside the main window');
        // The whole of it on the screen.
        assert.ok(l.verlauf.right <= l.sicht[0] && l.verlauf.top >= 0 &&
                  l.verlauf.bottom <= l.sicht[1], JSON.stringify(l.verlauf));
        zuSichtbar(l, '4K');
        scharf(l, '4K');
        // The table scrolled to its last row keeps the columns' names at its top.
        const kopf = await p.evaluate(() => {
            const t = document.querySelector('.verlaufstabelle');
            t.scrollTop = t.scrollHeight;
            const k = t.querySelector('[role="columnheader"]').getBoundingClientRect();
            const r = t.getBoundingClientRect();
            const unter = document.elementFromPoint(k.left + k.width / 2, k.top + k.height / 2);
            return { gerollt: t.scrollTop, rahmen: r.top, kopf: k.top,
                     oben: unter && unter.getAttribute('role') };
        });
        assert.ok(kopf.gerollt > 0, 'the table scrolls');
        assert.ok(kopf.kopf >= kopf.rahmen && kopf.kopf - kopf.rahmen < 4, JSON.stringify(kopf));
        assert.equal(kopf.oben, 'columnheader', 'the head lies over the rows');
        await p.close();
    });

test('a small screen: below the main window, the page scrolled to its top', async () => {
    const p = await mitVerlauf({ width: 900, height: 600 }, 2);
    const l = await lage(p);
    assert.ok(l.verlauf.top >= 0 && l.verlauf.top < 20, `top at ${l.verlauf.top}`);
    assert.ok(l.verlauf.right <= l.sicht[0], JSON.stringify(l.verlauf));
    // At the main window's scale as far as the viewport is wide enough, never below one.
    const s = l.verlauf.width / l.eigen;
    assert.ok(s >= 1 && s <= l.massstab + 1e-9, `${s} beside ${l.massstab}`);
    zuSichtbar(l, '900 x 600');
    scharf(l, '900 x 600');
    // The close button closes it.
    await p.click('.verlauf .schliessen');
    assert.equal(await p.$('.verlauf'), null);
    await p.close();
});
