// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game kept in the browser: each tab keeps its own, each copy of the page on a server
// its own, only the few kept last stay, a game comes back to the bit, and a browser that
// keeps nothing is said once.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { describe, test } = require('node:test');

const { mitBrowser, server } = require('./browser.js');
const h = require('./hilfen.js');

const w = mitBrowser(h.SEITE);

// The tab in front: a tab behind others draws no frames, and the tests wait for frames.
async function runden(p, n) {
    await p.bringToFront();
    for (let i = 0; i < n; ++i) {
        await p.click('button.befehl[data-id="5"]');
        await h.ruhig(p);
    }
}

async function neuGeladen(p) {
    await p.bringToFront();
    await p.reload();
    await h.bereit(p);
    await h.ruhig(p);
    return h.titel(p);
}

// A second tab of the same browser on the page.
async function zweiterTab(url) {
    const q = await w.seite();
    await q.goto(`${url}?seed=2&sprache=de`);
    await h.bereit(q);
    await h.ruhig(q);
    return q;
}

// The keys of everything this copy of the page keeps in the browser's storage, but for the
// switches of the report, the status line and the first-game guide.
const schluessel = (p) => p.evaluate(() => Object.keys(localStorage)
    .filter((k) => !/ (bericht|statuszeile|einfuehrung)$/.test(k)).sort());

describe('each tab its own game', () => {
    test('two tabs: each gets its own game back after a reload, "Ende" ends one only',
        async () => {
            const a = await w.seite();
            await h.oeffnen(a, w.url, 1);
            await h.neuesSpiel(a, 'Anna');
            await runden(a, 3);
            // A new tab starts with a copy of the game kept last, and plays on its own.
            const b = await zweiterTab(w.url);
            assert.equal(await h.titel(b), await h.titel(a));
            await h.neuesSpiel(b, 'Bert');
            await runden(b, 5);
            const bert = await h.titel(b);
            await runden(a, 1);
            const anna = await h.titel(a);
            assert.match(anna, /Anna.* 5\.Runde$/);
            assert.match(bert, /Bert.* 6\.Runde$/);
            assert.equal(await neuGeladen(b), bert);
            assert.equal(await neuGeladen(a), anna);
            assert.equal((await schluessel(a)).length, 4, 'two games, each with its details');

            await h.ende(a);
            assert.equal(await neuGeladen(b), bert, 'the other tab\'s game stays');
            await a.bringToFront();
            await a.goto(w.url);
            await h.bereit(a);
            assert.equal(await h.titel(a), 'SUDKO!');
            // A tab opened from a tab takes its session along, and still plays on its own.
            const [c] = await Promise.all([
                new Promise((z) => w.b.once('targetcreated', (t) => z(t.page()))),
                b.evaluate(() => { window.open(location.href); }),
            ]);
            await h.bereit(c);
            await h.ruhig(c);
            assert.equal(await h.titel(c), bert);
            await runden(c, 2);
            const kopie = await h.titel(c);
            assert.match(kopie, / 8\.Runde$/);
            assert.equal(await neuGeladen(b), bert);
            assert.equal(await neuGeladen(c), kopie);
            for (const p of [a, b, c]) await p.close();
        });

    test('a tab told that another wrote under its key keeps its game under a key of its own',
        async () => {
            const a = await w.seite();
            await h.oeffnen(a, w.url, 1);
            await h.neuesSpiel(a, 'Anna');
            const anna = await h.titel(a);
            const b = await zweiterTab(w.url);
            await h.neuesSpiel(b, 'Bert');
            const praefix = await h.praefix(a);
            const alt = await a.evaluate((v) => sessionStorage.getItem(`${v}tab`), praefix);
            // Tab b writes its game under a's key, as a copy of a not told apart would.
            await b.evaluate((v, k) => {
                const eigen = sessionStorage.getItem(`${v}tab`);
                localStorage.setItem(`${v}spiel:${k}`, localStorage.getItem(`${v}spiel:${eigen}`));
                localStorage.setItem(`${v}angaben:${k}`, JSON.stringify({ datei: '', genau: '',
                    zeit: Date.now(), besuch: 'ein anderer' }));
            }, praefix, alt);
            await a.bringToFront();
            await a.waitForFunction((v, k) => sessionStorage.getItem(`${v}tab`) !== k, {},
                praefix, alt);
            assert.equal(await neuGeladen(a), anna);
            await a.close();
            await b.close();
        });

    test('only the five games kept last stay, the tab\'s own among them', async () => {
        const p = await w.seite();
        await h.oeffnen(p, w.url, 1);
        await h.neuesSpiel(p, 'Hans Meier');
        // Six older games of other tabs, kept one after the other.
        await p.evaluate((text) => {
            const praefix = `sudko ${new URL('.', location.href).href} `;
            for (let i = 0; i < 6; ++i) {
                localStorage.setItem(`${praefix}spiel:alt${i}`, text);
                localStorage.setItem(`${praefix}angaben:alt${i}`,
                                     JSON.stringify({ datei: '', genau: '', zeit: 1000 + i }));
            }
        }, await h.behalten(p));
        await runden(p, 1);
        const praefix = await h.praefix(p);
        const tab = await p.evaluate((v) => sessionStorage.getItem(`${v}tab`), praefix);
        const spiele = (await schluessel(p)).filter((k) => k.startsWith(`${praefix}spiel:`))
            .map((k) => k.slice(`${praefix}spiel:`.length)).sort();
        assert.deepEqual(spiele, ['alt2', 'alt3', 'alt4', 'alt5', tab].sort());
        assert.equal((await schluessel(p)).length, 10, 'each with its details, nothing else');
        await p.close();
    });

    test('a game kept by the page\'s earlier version comes back, under the new names',
        async () => {
            const p = await w.seite();
            await h.oeffnen(p, w.url, 1);
            await h.neuesSpiel(p, 'Hans Meier');
            await runden(p, 2);
            const titel = await h.titel(p);
            await p.evaluate((text) => {
                localStorage.clear();
                localStorage.setItem('sudko-spiel', text);
                localStorage.setItem('sudko-spiel-datei', '/spiele/alt.SKO');
            }, await h.behalten(p));
            const q = await zweiterTab(w.url);
            assert.equal(await h.titel(q), titel);
            // The old names are gone; the new tab plays a copy of its own.
            const praefix = await h.praefix(q);
            const tab = await q.evaluate((v) => sessionStorage.getItem(`${v}tab`), praefix);
            const namen = await schluessel(q);
            assert.equal(namen.filter((k) => k.startsWith('sudko-')).length, 0, namen.join(' '));
            assert.ok(namen.includes(`${praefix}spiel:${tab}`), namen.join(' '));
            // It saves under its old name, without asking.
            await h.menue(q, 103);
            await h.ruhig(q);
            assert.equal(await q.$('.speichern'), null);
            await p.close();
            await q.close();
        });
});

test('two copies of the page on one server keep their games apart', async () => {
    const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'sudko-zwei-'));
    for (const n of ['a', 'b']) fs.cpSync(h.SEITE, path.join(ordner, n), { recursive: true });
    const s = await server(ordner);
    try {
        const a = await w.seite();
        await h.oeffnen(a, `${s.url}a/`, 1);
        await h.neuesSpiel(a, 'Anna');
        await runden(a, 1);
        const anna = await h.titel(a);
        const b = await w.seite();
        await b.goto(`${s.url}b/?seed=1&sprache=de`);
        await h.bereit(b);
        assert.equal(await h.titel(b), 'SUDKO!', 'no game of the other copy');
        await h.neuesSpiel(b, 'Bert');
        const bert = await h.titel(b);
        assert.equal(await neuGeladen(a), anna);
        assert.equal(await neuGeladen(b), bert);
        // "Ende" in one copy leaves the other's game.
        await h.ende(b);
        assert.equal(await neuGeladen(a), anna);
        const namen = (await schluessel(a)).map((k) => k.slice(0, k.lastIndexOf(':')));
        assert.deepEqual(namen, [`sudko ${s.url}a/ angaben`, `sudko ${s.url}a/ spiel`]);
        await a.close();
        await b.close();
    } finally {
        await s.schliessen();
        fs.rmSync(ordner, { recursive: true, force: true });
    }
});

// 268436932.25 Taler as the money type's bits: sign and exponent, then the significand.
const VIEL = '401b' + (1073747729n << 33n).toString(16).padStart(16, '0');

test('money beyond the save file\'s range comes back after every reload, uncut', async () => {
    const p = await w.seite();
    await h.oeffnen(p, w.url, 1);
    await h.neuesSpiel(p, 'Hans Meier');
    await runden(p, 1);
    // The human's account in city 0 beyond what a file holds: the file's largest number
    // there, and the money itself beside it.
    const setzen = (mitGenau) => p.evaluate((viel, mit) => {
        const praefix = `sudko ${new URL('.', location.href).href} `;
        const tab = sessionStorage.getItem(praefix + 'tab');
        const zeilen = localStorage.getItem(`${praefix}spiel:${tab}`).split('\n');
        const geld = 96 + 2 * 10 * Number(zeilen[2]); // geld[spieler][0], counted from 0
        zeilen[geld] = '2147483647';
        localStorage.setItem(`${praefix}spiel:${tab}`, zeilen.join('\n'));
        const angaben = JSON.parse(localStorage.getItem(`${praefix}angaben:${tab}`));
        angaben.genau = mit ? `${geld} ${viel}\n` : '';
        localStorage.setItem(`${praefix}angaben:${tab}`, JSON.stringify(angaben));
        return geld;
    }, VIEL, mitGenau);
    const werte = async () => {
        await h.menue(p, 106);
        await h.dialog(p, 8);
        const zeilen = await h.listenZeilen(p, 8, 101);
        await p.keyboard.press('Escape');
        await h.ruhig(p);
        return zeilen;
    };
    await setzen(false);
    await neuGeladen(p);
    const gekuerzt = await werte();
    await setzen(true);
    await neuGeladen(p);
    const voll = await werte();
    assert.notDeepEqual(voll, gekuerzt, 'the file alone cuts the money');
    await neuGeladen(p);
    assert.deepEqual(await werte(), voll);
    // Kept again after a round, with the money as the round left it, beyond the file's range.
    await runden(p, 1);
    const danach = await werte();
    const genau = await p.evaluate(() => {
        const praefix = `sudko ${new URL('.', location.href).href} `;
        const tab = sessionStorage.getItem(praefix + 'tab');
        return JSON.parse(localStorage.getItem(`${praefix}angaben:${tab}`)).genau;
    });
    assert.match(genau, /^\d+ 401b[0-9a-f]{16}$/m);
    const titel = await h.titel(p);
    assert.equal(await neuGeladen(p), titel);
    assert.deepEqual(await werte(), danach);
    await p.close();
});

test('a browser that blocks the page\'s storage: said once, and the game goes on', async () => {
    const p = await w.seite();
    await p.evaluateOnNewDocument(() => {
        window.abgelehnt = [];
        window.addEventListener('unhandledrejection', (e) => window.abgelehnt.push(String(e.reason)));
        for (const n of ['localStorage', 'sessionStorage']) {
            Object.defineProperty(window, n, {
                configurable: true,
                get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
            });
        }
    });
    await p.goto(`${w.url}?seed=1&sprache=de`);
    await h.bereit(p);
    // A new game: its welcome, then at once the word that it cannot be kept.
    await h.menue(p, 101);
    await h.dialog(p, 1);
    await p.keyboard.type('Hans Meier');
    await p.keyboard.press('Enter');
    await p.waitForSelector('.meldung');
    await p.click('.meldung button[name="ok"]');
    await p.waitForFunction(() => /Browser/.test(
        (document.querySelector('.meldung .meldungstext') || {}).textContent));
    const m = await h.meldung(p);
    assert.match(m.text, /in diesem Browser nicht aufbewahren/);
    await h.ruhig(p);
    await runden(p, 2);
    assert.match(await h.titel(p), / 3\.Runde$/);
    assert.equal(await p.$('.meldung'), null, 'said once only');
    assert.deepEqual(await p.evaluate(() => window.abgelehnt), []);
    assert.deepEqual(p.seitenfehler || [], []);
    await p.close();
});

// A file opened through the File System Access API whose handle refuses the save: by its
// permission, by the file (read-only), or while writing.
describe('a file that cannot be written back', () => {
    const faelle = [
        ['no permission', { erlaubnis: 'denied' }],
        ['a read-only file', { oeffnen: 'NotAllowedError' }],
        ['a write that fails', { schreiben: 'InvalidStateError' }],
    ];
    for (const [was, griff] of faelle) {
        test(`${was}: said, and the file is offered as a download`, async () => {
            const erst = h.simSpielen(1, ['neu Hans Meier', 'weiter 2', 'speichernals nurlesen']);
            const dann = h.simSpielen(1, ['laden nurlesen.SKO', 'weiter', 'speichern'],
                { 'nurlesen.SKO': erst.dateien['nurlesen.SKO'].toString('latin1') });
            const p = await w.seite();
            await p.evaluateOnNewDocument((bytes, g) => {
                window.abgebrochen = 0;
                const griff = {
                    kind: 'file', name: 'nurlesen.SKO',
                    getFile: async () => new File([new Uint8Array(bytes)], 'nurlesen.SKO'),
                    queryPermission: async () => (g.erlaubnis ? 'prompt' : 'granted'),
                    requestPermission: async () => g.erlaubnis,
                    createWritable: async () => {
                        if (g.oeffnen) throw new DOMException('refused', g.oeffnen);
                        return {
                            write: async () => { throw new DOMException('refused', g.schreiben); },
                            close: async () => {},
                            abort: async () => { window.abgebrochen += 1; },
                        };
                    },
                };
                window.showOpenFilePicker = async () => [griff];
                window.showSaveFilePicker = async () => griff;
            }, [...erst.dateien['nurlesen.SKO']], griff);
            await h.oeffnen(p, w.url, 1);
            await h.menue(p, 102);
            await h.ruhig(p);
            await runden(p, 1);
            for (const f of fs.readdirSync(w.downloads)) fs.rmSync(path.join(w.downloads, f));
            await h.menue(p, 103);
            const m = await h.meldung(p);
            assert.deepEqual([m.titel, m.text], ['Dateifehler',
                'Die Datei kann dort nicht geschrieben werden und wird stattdessen zum ' +
                'Herunterladen angeboten']);
            await h.ruhig(p);
            assert.ok((await h.download(w.downloads, 'nurlesen.SKO'))
                .equals(dann.dateien['nurlesen.SKO']), 'the download holds the game');
            assert.equal(await p.evaluate(() => window.abgebrochen), griff.schreiben ? 1 : 0);
            fs.rmSync(path.join(w.downloads, 'nurlesen.SKO'));
            await p.close();
        });
    }
});
