// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page's fonts go out as WOFF2: every text of the string table, in each language, and
// every character of Latin-1 and Latin Extended-A draw pixel for pixel as with the TrueType
// files they were made from.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { mitBrowser } = require('./browser.js');
const h = require('./hilfen.js');

const w = mitBrowser(h.SEITE);
const LIBERATION = '/usr/share/fonts/truetype/liberation';

const entschluesseln = (t) => t.replace(/\\(["\\n])/g, (_, z) => (z === 'n' ? '\n' : z));

// The German texts of the table and the translations of every catalog.
function texte() {
    const alle = [];
    const tabelle = fs.readFileSync(path.join(h.WURZEL, 'resources', 'texte.def'), 'utf8');
    for (const m of tabelle.matchAll(/^SUDKO_TEXT\(\w+, *"[^"]*", *"((?:[^"\\]|\\.)*)"\)$/gm))
        alle.push(entschluesseln(m[1]));
    const po = path.join(h.WURZEL, 'po');
    for (const datei of fs.readdirSync(po).filter((n) => n.endsWith('.po'))) {
        const text = fs.readFileSync(path.join(po, datei), 'utf8').replace(/"\n"/g, '');
        for (const m of text.matchAll(/^msgstr "((?:[^"\\]|\\.)*)"$/gm))
            if (m[1]) alle.push(entschluesseln(m[1]));
    }
    let zeichen = '';
    for (let c = 0x20; c < 0x180; ++c) if (c < 0x7f || c > 0x9f) zeichen += String.fromCodePoint(c);
    alle.push(zeichen);
    // Lines of at most 100 characters.
    return alle.flatMap((t) => t.split('\n')).flatMap((t) => t.match(/.{1,100}/gu) || []);
}

test('the WOFF2 fonts draw every text as the TrueType fonts do', async () => {
    const p = await w.seite();
    await h.oeffnen(p, w.url, 1);
    const zeilen = texte();
    assert.ok(zeilen.length > 200, String(zeilen.length));
    const schriften = [['Liberation Sans', 'normal', 'LiberationSans-Regular.ttf'],
                       ['Liberation Sans', 'bold', 'LiberationSans-Bold.ttf'],
                       ['Liberation Mono', 'normal', 'LiberationMono-Regular.ttf']];
    for (const [familie, gewicht, datei] of schriften) {
        const ttf = fs.readFileSync(path.join(LIBERATION, datei)).toString('base64');
        const abweichend = await p.evaluate(async (familie, gewicht, ttf, zeilen) => {
            const bytes = Uint8Array.from(atob(ttf), (c) => c.charCodeAt(0));
            const vergleich = new FontFace('Vergleich', bytes, { weight: gewicht });
            document.fonts.add(await vergleich.load());
            await document.fonts.load(`${gewicht} 11px "${familie}"`);
            const zeichnen = (schrift, teil) => {
                const c = document.createElement('canvas');
                c.width = 1000;
                c.height = 16 * teil.length;
                const g = c.getContext('2d');
                g.font = `${gewicht} 11px ${schrift}`;
                g.textBaseline = 'top';
                teil.forEach((z, i) => g.fillText(z, 2, 16 * i + 2));
                return g.getImageData(0, 0, c.width, c.height).data;
            };
            const falsch = [];
            for (let a = 0; a < zeilen.length; a += 200) {
                const teil = zeilen.slice(a, a + 200);
                const x = zeichnen(`"${familie}"`, teil), y = zeichnen('"Vergleich"', teil);
                for (let i = 0; i < x.length; ++i) {
                    if (x[i] !== y[i]) {
                        falsch.push(teil[Math.floor(i / 4 / 1000 / 16)]);
                        i = (Math.floor(i / 4 / 1000 / 16) + 1) * 16 * 1000 * 4 - 1;
                    }
                }
            }
            document.fonts.delete(vergleich);
            return falsch;
        }, familie, gewicht, ttf, zeilen);
        assert.deepEqual(abweichend, [], `${familie} ${gewicht}`);
    }
    await p.close();
});
