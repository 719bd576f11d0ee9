// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Figures of the page for docs/leistung.md (measured, not asserted): what the page loads
// (bytes and gzip bytes), the first paint from localhost, and the time of a round.
//     node tests/web/messung.js [ROUNDS]
'use strict';

const zlib = require('node:zlib');
const fs = require('node:fs');
const path = require('node:path');

const { server, browser, seite } = require('./browser.js');
const h = require('./hilfen.js');

(async () => {
    const runden = Number(process.argv[2] || 12000);
    const s = await server(h.SEITE);
    const br = await browser();
    try {
        const erste = [];
        for (let i = 0; i < 5; ++i) {
            const p = await seite(br.b, br.downloads);
            await h.oeffnen(p, s.url, 1);
            erste.push(await p.evaluate(() => {
                const farbe = performance.getEntriesByName('first-paint')[0];
                const inhalt = performance.getEntriesByName('first-contentful-paint')[0];
                return { farbe: farbe && farbe.startTime, inhalt: inhalt && inhalt.startTime,
                         bereit: performance.now() };
            }));
            await p.close();
        }
        const dateien = new Map();
        for (const g of s.geladen) dateien.set(g.pfad, g.bytes);
        let roh = 0, gz = 0;
        for (const pfad of dateien.keys()) {
            const datei = path.join(h.SEITE, pfad === '/' ? 'index.html' : pfad);
            const inhalt = fs.readFileSync(datei);
            roh += inhalt.length;
            gz += zlib.gzipSync(inhalt, { level: 9 }).length;
            console.log(`${pfad}\t${inhalt.length}\t${zlib.gzipSync(inhalt, { level: 9 }).length}`);
        }
        console.log(`zusammen\t${roh}\t${gz}`);
        for (const e of erste)
            console.log(`first paint ${e.farbe?.toFixed(0)} ms, first contentful paint ` +
                        `${e.inhalt?.toFixed(0)} ms, bereit ${e.bereit.toFixed(0)} ms`);

        // Rounds as the runner plays "neu Hans Meier" and "weiter 300" again and again: the
        // message boxes of the rounds are answered at once.
        const p = await seite(br.b, br.downloads);
        await h.oeffnen(p, s.url, 1);
        const ms = await p.evaluate(async (n) => {
            SudkoSeite.meldung = async () => 1;
            SudkoSeite.dialog = async (v) => {
                if (v === 1) SudkoSeite.ergebnis.splice(0, 1, { text: 'Hans Meier' });
                return 1;
            };
            const anfang = performance.now();
            for (let i = 0; i < n; ++i) {
                if (i % 300 === 0) await Module.ccall('sudko_befehl', null, ['number'], [101],
                                                      { async: true });
                await Module.ccall('sudko_befehl', null, ['number'], [5], { async: true });
            }
            return performance.now() - anfang;
        }, runden);
        console.log(`${runden} Runden: ${ms.toFixed(0)} ms, ${(1000 * ms / runden).toFixed(1)} µs je Runde`);
        console.log(`Titel danach: ${await h.titel(p)}`);
    } finally {
        await br.schliessen();
        await s.schliessen();
    }
})().catch((e) => {
    console.error(e);
    process.exit(1);
});
