// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Figures of the page for docs/leistung.md (measured, not asserted): what a first visit in a
// fresh browser fetches, until the map shows and until the service worker holds the page
// (bytes as sent and as brotli would send them, and any file fetched twice), the page
// folder's files (bytes and gzip bytes, the chart library apart), the first paint from
// localhost (the first visit from the network, the later ones from the service worker's
// cache), and the time of a round, without and with keeping the game in the browser's
// storage after it.
//     node tests/web/messung.js [ROUNDS]
'use strict';

const zlib = require('node:zlib');
const fs = require('node:fs');
const path = require('node:path');

const { server, browser, seite } = require('./browser.js');
const h = require('./hilfen.js');

// The bytes of a file as brotli (quality 11) would send them; a file that it does not make
// smaller (a WOFF2 font) goes as it is.
function brotli(datei) {
    const inhalt = fs.readFileSync(datei);
    const gepackt = zlib.brotliCompressSync(inhalt, {
        params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: inhalt.length },
    }).length;
    return Math.min(gepackt, inhalt.length);
}

// A first visit in a fresh browser: the answers until the map shows, and until the service
// worker has every file.
async function ersterBesuch() {
    const s = await server(h.SEITE);
    const br = await browser();
    try {
        const p = await seite(br.b, br.downloads);
        await p.goto(`${s.url}?seed=1&sprache=de`);
        await h.bereit(p);
        // The page asks for its worker once the map shows.
        const dienst = s.geladen.findIndex((a) => a.pfad === '/sw.js');
        const bisKarte = dienst >= 0 ? dienst : s.geladen.length;
        const dateien = await p.evaluate(async () => {
            const r = await navigator.serviceWorker.ready;
            return r.active.state;
        }).then(() => fs.readFileSync(path.join(h.SEITE, 'sw.js'), 'utf8'))
            .then((t) => t.match(/const DATEIEN = .*/)[0].match(/'[^']+'/g)
                .filter((d) => !/^'[0-9a-f]{64}'$/.test(d)).length);
        await p.waitForFunction(async (n) => {
            for (const name of await caches.keys())
                if (!name.endsWith(' tabs') && (await (await caches.open(name)).keys()).length === n)
                    return true;
            return false;
        }, { timeout: 20000 }, dateien);
        const zaehlen = (antworten) => {
            let roh = 0, br = 0;
            const mal = new Map();
            for (const a of antworten) {
                if (a.status !== 200) continue;
                roh += a.bytes;
                const name = a.pfad.endsWith('/') ? a.pfad + 'index.html' : a.pfad;
                br += brotli(path.join(h.SEITE, name.slice(1)));
                mal.set(name, (mal.get(name) || 0) + 1);
            }
            const doppelt = [...mal].filter(([, n]) => n > 1).map(([d, n]) => `${d} ×${n}`);
            const nicht = antworten.filter((a) => a.status !== 200).length;
            return `${antworten.length} Antworten (${nicht} ohne Inhalt), ${roh} Bytes, ` +
                   `brotli ${br} Bytes; doppelt: ${doppelt.join(', ') || 'keine'}`;
        };
        for (const [i, a] of s.geladen.entries())
            console.log(`${i < bisKarte ? "vor der Karte" : "danach"}\t${a.status}\t${a.pfad}\t${a.bytes}`);
        console.log(`Erster Besuch bis zur Karte: ${zaehlen(s.geladen.slice(0, bisKarte))}`);
        console.log(`Erster Besuch mit dem Dienst (${dateien} Dateien): ${zaehlen(s.geladen)}`);
        await p.close();
    } finally {
        await br.schliessen();
        await s.schliessen();
    }
}

(async () => {
    const runden = Number(process.argv[2] || 12000);
    await ersterBesuch();
    if (runden === 0) return;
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
        const alle = (unter) => fs.readdirSync(path.join(h.SEITE, unter), { withFileTypes: true })
            .flatMap((e) => (e.isDirectory() ? alle(path.join(unter, e.name))
                                             : [path.join(unter, e.name)]));
        let roh = 0, gz = 0;
        for (const name of alle('').sort()) {
            const inhalt = fs.readFileSync(path.join(h.SEITE, name));
            const gepackt = zlib.gzipSync(inhalt, { level: 9 }).length;
            console.log(`${name}\t${inhalt.length}\t${gepackt}`);
            if (name === 'chart.umd.js') continue;
            roh += inhalt.length;
            gz += gepackt;
        }
        console.log(`ohne chart.umd.js zusammen\t${roh}\t${gz}`);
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
                if (i % 300 === 0) await SudkoSeite.ablauf('sudko_befehl', [101]);
                await SudkoSeite.ablauf('sudko_befehl', [5]);
            }
            const ohne = performance.now() - anfang;
            // The same again, the game kept after every round as the page keeps it after
            // every command.
            const mit = performance.now();
            for (let i = 0; i < n / 10; ++i) {
                if (i % 300 === 0) await SudkoSeite.ablauf('sudko_befehl', [101]);
                await SudkoSeite.ablauf('sudko_befehl', [5]);
                SudkoSeite.behalten();
            }
            return [ohne, performance.now() - mit, (() => {
                const praefix = `sudko ${new URL('.', location.href).href} `;
                const tab = sessionStorage.getItem(praefix + 'tab');
                return localStorage.getItem(praefix + 'spiel:' + tab).length;
            })()];
        }, runden);
        console.log(`${runden} Runden: ${ms[0].toFixed(0)} ms, ${(1000 * ms[0] / runden).toFixed(1)} µs je Runde`);
        console.log(`${runden / 10} Runden, nach jeder behalten: ${ms[1].toFixed(0)} ms, ` +
                    `${(10000 * ms[1] / runden).toFixed(1)} µs je Runde; behalten zuletzt ${ms[2]} Bytes`);
        console.log(`Titel danach: ${await h.titel(p)}`);
    } finally {
        await br.schliessen();
        await s.schliessen();
    }
})().catch((e) => {
    console.error(e);
    process.exit(1);
});
