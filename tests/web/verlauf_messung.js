// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Figures of the page with the largest histories a file holds (measured, not asserted): 1200
// rows of ten companies, loaded from a file, then the history window opened and rounds
// played with it open, each timed until the page has drawn it, and as many with it closed.
// Three shapes of history:
//   gross       values that are each the largest amount, 4933 digits, of alternating sign,
//               one row a round over 1200 rounds (some 59 MB)
//   eine-runde  the same values, every row in round 1: 1200 points on one spot of the
//               round axis, each line jumping from top to bottom 1200 times
//   gewoehnlich ordinary values growing over 1200 rounds
//     node tests/web/verlauf_messung.js [ROUNDS] [SHAPE ...]
'use strict';

const { server, browser, seite } = require('./browser.js');
const h = require('./hilfen.js');

const FORMEN = ['gross', 'eine-runde', 'gewoehnlich'];

async function messen(br, url, form, runden) {
    const p = await seite(br.b, br.downloads);
    await p.setViewport({ width: 1400, height: 900 });
    await h.oeffnen(p, url, 1);
    await h.neuesSpiel(p, 'Hans');
    const datei = await p.evaluate(async (form) => {
        const befehl = (id) => SudkoSeite.ablauf('sudko_befehl', [id]);
        // The largest amount as the rules print it.
        const groesste = (((1n << 64n) - 1n) << (16383n - 63n)).toString();
        SudkoSeite.dateiSpeichern = async () => 'basis.SKO';
        await befehl(104);
        const basis = FS.readFile('/spiele/basis.SKO', { encoding: 'utf8' });
        let spiel = basis.slice(0, basis.indexOf('Verlauf\n'));
        // What the file holds after the history (its rows begin with a digit) stays.
        const nachher = basis.slice(spiel.length).split('\n').slice(1);
        const danach = nachher.slice(nachher.findIndex((z) => !/^[0-9]/.test(z))).join('\n');
        const zeilen = [];
        for (let i = 0; i < 1200; ++i) {
            const w = [];
            for (let c = 0; c < 10; ++c) {
                w.push(form === 'gewoehnlich'
                    ? `${100 + ((i * 7 + c * 13) % 50)} 1000 ${100000 + i * 37 * (c + 1)}`
                    : `100 1000 ${i % 2 ? '-' : ''}${groesste}`);
            }
            zeilen.push(`${form === 'eine-runde' ? 1 : i + 1} ${w.join(' ')}`);
        }
        // A game in round 1200 for a row a round; its round is the file's first line.
        if (form !== 'eine-runde') spiel = '1200' + spiel.slice(spiel.indexOf('\n'));
        FS.writeFile('/spiele/gross.SKO', spiel + 'Verlauf\n' + zeilen.join('\n') + '\n' + danach);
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
        const a = FS.readFile('/spiele/kopie.SKO', { encoding: 'utf8' }).split('\n');
        const b = FS.readFile('/spiele/gross.SKO', { encoding: 'utf8' }).split('\n');
        let k = 0;
        while (k < a.length && a[k] === b[k]) ++k;
        const unterschied = `line ${k}: ${String(a[k]).slice(0, 80)} / ${String(b[k]).slice(0, 80)}`;
        return { mb, laden, speichern, gleich, unterschied };
    }, form);
    if (!datei.gleich) throw new Error(`${form}: the copy differs from the file: ${datei.unterschied}`);
    if (!/ 1200\.Runde$| 1\.Runde$/.test(await h.titel(p)))
        throw new Error(`${form}: the file was not loaded: ${await h.titel(p)}`);
    // Until the page has drawn: no command running, then a frame.
    const gezeichnet = () => p.evaluate(async () => {
        while (document.body.dataset.beschaeftigt) await new Promise((r) => setTimeout(r, 1));
        await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
    });
    let t = Date.now();
    await h.menue(p, 109);
    await p.waitForSelector('.verlauf [role="row"] [role="cell"]');
    await gezeichnet();
    const oeffnen = Date.now() - t;
    // A game that large is more than the browser's storage holds: the page says so once,
    // after the first command; that round and its message are not timed.
    await p.click('button.befehl[data-id="5"]');
    if (form !== 'gewoehnlich') {
        await p.waitForSelector('.meldung');
        await p.click('.meldung button[name="ok"]');
    }
    await gezeichnet();
    // The times of `runden` rounds, each until the page has drawn it, sorted.
    const zeiten = async () => {
        const runde = [];
        for (let i = 0; i < runden; ++i) {
            const vorher = await h.titel(p);
            const zeit = await p.evaluate(async () => {
                const t0 = performance.now();
                document.querySelector('button.befehl[data-id="5"]').click();
                while (document.body.dataset.beschaeftigt)
                    await new Promise((r) => setTimeout(r, 1));
                await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
                return performance.now() - t0;
            });
            runde.push(zeit);
            if ((await h.titel(p)) === vorher) throw new Error(`${form}: no round was played`);
        }
        return runde.sort((a, b) => a - b);
    };
    const offen = await zeiten();
    // The same rounds with the window closed, for comparison.
    await p.click('.verlauf button.schliessen');
    await gezeichnet();
    const zu = await zeiten();
    console.log(`${form}, ${datei.mb.toFixed(1)} MB: laden ${datei.laden.toFixed(0)} ms, ` +
                `speichern ${datei.speichern.toFixed(0)} ms, Verlauf öffnen ${oeffnen} ms, ` +
                `Runde mit offenem Verlauf: Median ${offen[offen.length >> 1].toFixed(1)} ms, ` +
                `höchstens ${offen.at(-1).toFixed(1)} ms; mit geschlossenem: Median ` +
                `${zu[zu.length >> 1].toFixed(1)} ms, höchstens ${zu.at(-1).toFixed(1)} ms ` +
                `(${runden} Runden)`);
    await p.close();
}

(async () => {
    const runden = Number(process.argv[2] || 20);
    const formen = process.argv.length > 3 ? process.argv.slice(3) : FORMEN;
    for (const f of formen) if (!FORMEN.includes(f)) throw new Error(`unknown shape ${f}`);
    const s = await server(h.SEITE);
    const br = await browser();
    try {
        for (const f of formen) await messen(br, s.url, f, runden);
    } finally {
        await br.schliessen();
        await s.schliessen();
    }
})().catch((e) => {
    console.error(e);
    process.exit(1);
});
