// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Pictures of the page in headless Chromium at the sizes it is made for: a phone held across
// and upright (with two device pixels to a CSS pixel, touch) with its main screen, the city's
// window and the history, and a 4K screen with the history beside the main window.
//
//   node tests/web/bilder.js [TARGET_DIR]
//
// TARGET_DIR defaults to docs/screenshots; the page is taken from build-web/web (or
// SUDKO_WEB_BAU). Called by scripts/screenshots.sh when the page is built.
'use strict';

const path = require('node:path');

const { browser, server } = require('./browser.js');
const h = require('./hilfen.js');

const ziel = path.resolve(process.argv[2] || path.join(h.WURZEL, 'docs', 'screenshots'));

const TELEFON = [['quer', 740, 360], ['hochkant', 360, 740]];

async function spiel(b, url, ansicht, runden) {
    const p = await b.newPage();
    await p.setViewport(ansicht);
    await h.oeffnen(p, url, 1);
    await h.neuesSpiel(p, 'Hans Meier');
    for (let i = 0; i < runden; ++i) {
        await p.click('button.befehl[data-id="5"]');
        await h.ruhig(p);
    }
    return p;
}

async function verlauf(p) {
    await h.menue(p, 109);
    await p.waitForSelector('.verlauf canvas[data-art="anteil"]');
    // The charts draw on the next frame.
    await p.evaluate(() => new Promise((z) => requestAnimationFrame(() => requestAnimationFrame(z))));
}

(async () => {
    const s = await server(h.SEITE);
    const br = await browser();
    try {
        for (const [lage, breite, hoehe] of TELEFON) {
            const p = await spiel(br.b, s.url, { width: breite, height: hoehe, hasTouch: true,
                                                 isMobile: true, deviceScaleFactor: 2 }, 3);
            await p.screenshot({ path: path.join(ziel, `seite-finger-${lage}.png`) });
            await p.tap('#stadtinfo');
            await h.dialog(p, 2);
            await p.screenshot({ path: path.join(ziel, `seite-finger-${lage}-stadtinfo.png`) });
            await p.tap('.vorlage button[data-id="2"]');
            await h.ruhig(p);
            await verlauf(p);
            await p.screenshot({ path: path.join(ziel, `seite-finger-${lage}-verlauf.png`) });
            await p.close();
        }
        const p = await spiel(br.b, s.url, { width: 3840, height: 2160 }, 12);
        await verlauf(p);
        await p.screenshot({ path: path.join(ziel, 'seite-4k-verlauf.png') });
        await p.close();
    } finally {
        await br.schliessen();
        await s.schliessen();
    }
})().catch((e) => {
    console.error(e);
    process.exit(1);
});
