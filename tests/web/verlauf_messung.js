// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Figures of the page with the largest history a file holds (measured, not asserted): 1200
// rows whose company values are each the largest amount, 4933 digits, some 59 MB. The file
// is loaded, the history window opened, and then rounds are timed with the window open, and
// saving.
//     node tests/web/verlauf_messung.js [ROUNDS]
'use strict';

const { server, browser, seite } = require('./browser.js');
const h = require('./hilfen.js');

(async () => {
    const runden = Number(process.argv[2] || 20);
    const s = await server(h.SEITE);
    const br = await browser();
    try {
        const p = await seite(br.b, br.downloads);
        await p.setViewport({ width: 1400, height: 900 });
        await h.oeffnen(p, s.url, 1);
        await h.neuesSpiel(p, 'Hans');
        const zeiten = await p.evaluate(async (n) => {
            const befehl = (id) => Module.ccall('sudko_befehl', null, ['number'], [id],
                                                { async: true });
            // The largest amount, as the rules print it, and a file of the game with the
            // history of those values.
            let groesste = 1n;
            groesste = ((1n << 64n) - 1n) << (16383n - 63n);
            const g = groesste.toString();
            SudkoSeite.dateiSpeichern = async () => 'basis.SKO';
            await befehl(104);
            const basis = FS.readFile('/spiele/basis.SKO', { encoding: 'utf8' });
            const spiel = basis.slice(0, basis.indexOf('Verlauf\n'));
            const zeilen = [];
            for (let i = 0; i < 1200; ++i) {
                const w = [];
                for (let c = 0; c < 10; ++c) w.push(`100 1000 ${i % 2 ? '-' : ''}${g}`);
                zeilen.push(`1 ${w.join(' ')}`);
            }
            FS.writeFile('/spiele/gross.SKO', spiel + 'Verlauf\n' + zeilen.join('\n') + '\n');
            const mb = FS.stat('/spiele/gross.SKO').size / 1e6;
            SudkoSeite.dateiOeffnen = async () => '/spiele/gross.SKO';
            SudkoSeite.meldung = async () => 1;
            let t = performance.now();
            await befehl(102);
            const laden = performance.now() - t;
            SudkoSeite.dateiSpeichern = async () => 'kopie.SKO';
            t = performance.now();
            await befehl(104);
            const speichern = performance.now() - t;
            const gleich = FS.readFile('/spiele/kopie.SKO', { encoding: 'utf8' }) ===
                FS.readFile('/spiele/gross.SKO', { encoding: 'utf8' });
            return { mb, laden, speichern, gleich };
        }, runden);
        console.log(`${zeiten.mb.toFixed(1)} MB: laden ${zeiten.laden.toFixed(0)} ms, ` +
                    `speichern ${zeiten.speichern.toFixed(0)} ms, gleich: ${zeiten.gleich}`);
        await h.menue(p, 109);
        await p.waitForSelector('.verlauf canvas[data-art="anteil"]');
        await h.ruhig(p);
        // A game of 59 MB is more than the browser's storage holds: the page says so once,
        // after the first command; that round and its message are not timed.
        await p.click('button.befehl[data-id="5"]');
        await p.waitForSelector('.meldung');
        await p.click('.meldung button[name="ok"]');
        await h.ruhig(p);
        const runde = [];
        for (let i = 0; i < runden; ++i) {
            const vorher = await h.titel(p);
            const t = Date.now();
            await p.click('button.befehl[data-id="5"]');
            await h.ruhig(p);
            await p.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
            runde.push(Date.now() - t);
            if ((await h.titel(p)) === vorher) throw new Error('no round was played');
        }
        runde.sort((a, b) => a - b);
        console.log(`Runde mit offenem Verlauf: Median ${runde[runde.length >> 1]} ms, ` +
                    `höchstens ${runde.at(-1)} ms (${runden} Runden)`);
    } finally {
        await br.schliessen();
        await s.schliessen();
    }
})().catch((e) => {
    console.error(e);
    process.exit(1);
});
