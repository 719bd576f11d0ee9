// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The history window's charts look as they did before their lines were drawn by the module:
// a full history of 1200 rows, smooth values and jumping ones, at two window widths, each
// chart's picture compared with one kept in tests/web/verlauf_bilder/ for each browser (their
// fonts differ). The kept pictures were taken with the chart library drawing every line and
// marker itself.
//
//   SUDKO_BILDER_SCHREIBEN=1 node --test tests/web/verlauf_bild.test.js
//
// writes them anew.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { FIREFOX_LAEUFT, mitBrowser } = require('./browser.js');
const h = require('./hilfen.js');

const w = mitBrowser(h.SEITE);
const ORDNER = path.join(__dirname, 'verlauf_bilder');
const SCHREIBEN = process.env.SUDKO_BILDER_SCHREIBEN === '1';
const BROWSER = FIREFOX_LAEUFT ? 'firefox' : 'chromium';

// A pixel is off when a channel, over the white ground, is more than SCHWELLE apart from the
// kept picture's; at most ANTEIL of a chart's pixels may be off. One rasteriser's
// antialiasing differs from another's by up to about a quarter of a pixel's coverage at a
// line's edge (64 of 255 on a dark line over white); a line moved by a pixel is a difference
// of more than half the coverage. Which points of a dense line carry a marker depends on the
// pixel columns, now whole pixels of the picture, so a marker may sit on a neighbouring
// point. The module joins the page's lines with pointed (mitred) corners as the library did;
// at the spikes of a jumping wide line they still differ by a pixel here and there (the most,
// 1.4 %, in the narrow share chart).
const SCHWELLE = 96;
const ANTEIL = 0.02;

// A game of 1200 rounds loaded from a file: the first five companies' values and sales grow
// smoothly with small steps, the others' jump (a fixed sequence of numbers).
async function vollerVerlauf(p) {
    await p.evaluate(async () => {
        const befehl = (id) => SudkoSeite.ablauf('sudko_befehl', [id]);
        SudkoSeite.dateiSpeichern = async () => 'basis.SKO';
        await befehl(104);
        const basis = FS.readFile('/spiele/basis.SKO', { encoding: 'utf8' });
        const spiel = basis.slice(0, basis.indexOf('Verlauf\n'));
        const nachher = basis.slice(spiel.length).split('\n').slice(1);
        const danach = nachher.slice(nachher.findIndex((z) => !/^[0-9]/.test(z))).join('\n');
        let z = 7;
        const zufall = () => {
            z = (Math.imul(z, 1103515245) + 12345) >>> 0;
            return z >>> 8;
        };
        const zeilen = [];
        for (let i = 0; i < 1200; ++i) {
            const w = [];
            for (let c = 0; c < 10; ++c) {
                const r = zufall();
                const wert = c < 5 ? 100000 + i * 40 * (c + 1) + (r % 3000)
                                   : (r % 400000) - 150000;
                const absatz = c < 5 ? 1000 * (c + 1) + i * 2 + (r % 200) : r % 6000;
                w.push(`${absatz} ${1000 + (r % 9000)} ${wert}`);
            }
            zeilen.push(`${i + 1} ${w.join(' ')}`);
        }
        FS.writeFile('/spiele/voll.SKO', '1200' + spiel.slice(spiel.indexOf('\n')) + 'Verlauf\n' +
                     zeilen.join('\n') + '\n' + danach);
        SudkoSeite.dateiOeffnen = async () => '/spiele/voll.SKO';
        SudkoSeite.meldung = async () => 1;
        await befehl(102);
    });
}

// Each chart's picture over white as a PNG data URL, and its pixels.
const bilder = (p) => p.evaluate(() => [...document.querySelectorAll('.verlauf canvas')].map((c) => {
    const k = document.createElement('canvas');
    k.width = c.width;
    k.height = c.height;
    const ctx = k.getContext('2d');
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, k.width, k.height);
    ctx.drawImage(c, 0, 0);
    return { art: c.dataset.art, url: k.toDataURL('image/png') };
}));

// How many pixels of picture `a` differ from `b` (both PNG data URLs) by more than `schwelle`
// in a channel; null when their sizes differ.
const abweichung = (p, a, b, schwelle) => p.evaluate(async (a, b, schwelle) => {
    const pixel = async (url) => {
        const bild = new Image();
        bild.src = url;
        await bild.decode();
        const k = document.createElement('canvas');
        k.width = bild.width;
        k.height = bild.height;
        const ctx = k.getContext('2d');
        ctx.drawImage(bild, 0, 0);
        return ctx.getImageData(0, 0, k.width, k.height);
    };
    const [x, y] = [await pixel(a), await pixel(b)];
    if (x.width !== y.width || x.height !== y.height)
        return { anders: null, groesse: [x.width, x.height, y.width, y.height] };
    let anders = 0;
    for (let i = 0; i < x.data.length; i += 4) {
        if (Math.abs(x.data[i] - y.data[i]) > schwelle ||
            Math.abs(x.data[i + 1] - y.data[i + 1]) > schwelle ||
            Math.abs(x.data[i + 2] - y.data[i + 2]) > schwelle)
            ++anders;
    }
    return { anders, flaeche: x.width * x.height };
}, a, b, schwelle);

// A viewport wide enough for the window at its own width, and one that makes it narrower.
for (const [name, breite] of [['breit', 1400], ['schmal', 560]]) {
    test(`the charts of a full history look as before, ${name}`, async () => {
        const p = await w.seite();
        await p.setViewport({ width: breite, height: 900 });
        await h.oeffnen(p, w.url, 1);
        await h.neuesSpiel(p, 'Hans Meier');
        await vollerVerlauf(p);
        await h.ruhig(p);
        await h.menue(p, 109);
        await p.waitForSelector('.verlauf [role="row"] [role="cell"]');
        await p.mouse.move(0, 0);
        // Drawn on the next frames, once laid out.
        await p.evaluate(() => new Promise((z) =>
            requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(z, 50)))));
        for (const { art, url } of await bilder(p)) {
            const datei = path.join(ORDNER, `${BROWSER}-${name}-${art}.png`);
            if (SCHREIBEN) {
                fs.mkdirSync(ORDNER, { recursive: true });
                fs.writeFileSync(datei, Buffer.from(url.split(',')[1], 'base64'));
                continue;
            }
            // SUDKO_BILDER_AUSGABE=DIR keeps the pictures taken, to look at.
            if (process.env.SUDKO_BILDER_AUSGABE) {
                fs.writeFileSync(path.join(process.env.SUDKO_BILDER_AUSGABE, `${BROWSER}-${name}-${art}.png`),
                                 Buffer.from(url.split(',')[1], 'base64'));
            }
            const alt = `data:image/png;base64,${fs.readFileSync(datei).toString('base64')}`;
            const { anders, flaeche, groesse } = await abweichung(p, url, alt, SCHWELLE);
            assert.notEqual(anders, null, `${name} ${art}: size ${groesse}`);
            assert.ok(anders <= ANTEIL * flaeche, `${name} ${art}: ${anders} of ${flaeche} pixels`);
        }
        await p.close();
    });
}
