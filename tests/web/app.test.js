// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page as an app: the window fits any screen, the page installs (its service worker:
// dienst.test.js), the game in play survives a reload, and files are written back where the
// browser lets the page keep them.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, test } = require('node:test');

const { FIREFOX_LAEUFT, mitBrowser } = require('./browser.js');
const h = require('./hilfen.js');

const w = mitBrowser(h.SEITE);

async function runden(p, n) {
    for (let i = 0; i < n; ++i) {
        await p.click('button.befehl[data-id="5"]');
        await h.ruhig(p);
    }
}

async function statistik(p) {
    await h.menue(p, 106);
    await h.dialog(p, 8);
    const zeilen = await h.listenZeilen(p, 8, 101);
    await p.keyboard.press('Escape');
    await h.ruhig(p);
    return zeilen;
}

const behalten = h.behalten;

describe('any screen', () => {
    // Phone upright and on its side, tablet, 4K monitor; the phone once more with its own
    // three device pixels to a CSS pixel.
    const schirme = [[360, 740, 1], [740, 360, 1], [1024, 768, 1], [3840, 2160, 1], [740, 360, 3]];
    for (const [breite, hoehe, faktor] of schirme) {
        test(`${breite} x ${hoehe} at ${faktor}: the whole window, as large as fits, the map crisp`,
            async () => {
            const p = await w.seite();
            await p.setViewport({ width: breite, height: hoehe, deviceScaleFactor: faktor });
            await h.oeffnen(p, w.url, 1);
            await h.menue(p, 108); // "Info", a template dialog over the window
            await h.dialog(p, 9);
            const b = await p.evaluate(() => {
                const r = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
                const d = document.documentElement, k = document.getElementById('karte');
                const info = document.querySelector('.vorlage .inhalt');
                return {
                    scroll: [d.scrollWidth, d.scrollHeight], sicht: [d.clientWidth, d.clientHeight],
                    haupt: r('hauptfenster'), karte: r('karte'), leinwand: [k.width, k.height],
                    pixel: devicePixelRatio, s: Number(document.body.dataset.massstab),
                    eigen: [document.getElementById('hauptfenster').offsetWidth,
                            document.getElementById('hauptfenster').offsetHeight],
                    info: [info.getBoundingClientRect().width, info.offsetWidth],
                    hochkant: document.body.classList.contains('hochkant'),
                    hinweis: r('hinweis'),
                };
            });
            // No scrolling, the whole window inside the viewport.
            assert.deepEqual(b.scroll, [breite, hoehe]);
            assert.deepEqual(b.sicht, [breite, hoehe]);
            assert.ok(b.haupt.left >= 0 && b.haupt.top >= 0, JSON.stringify(b.haupt));
            assert.ok(b.haupt.right <= breite && b.haupt.bottom <= hoehe, JSON.stringify(b.haupt));
            // As large as fits: one step more (a tenth of a device pixel per pixel) would not.
            const mehr = b.s + 1 / (10 * b.pixel);
            assert.ok((b.eigen[0] + 8) * mehr > breite || (b.eigen[1] + 8) * mehr > hoehe,
                `scale ${b.s} leaves room`);
            // The map: each device pixel it covers is a pixel of the canvas, from a whole
            // device pixel on, so nothing is stretched by the browser.
            const geraet = (v) => v * b.pixel;
            assert.equal(b.pixel, faktor);
            assert.deepEqual(b.leinwand,
                [Math.round(550 * b.s * b.pixel), Math.round(270 * b.s * b.pixel)]);
            const karte = JSON.stringify(b.karte);
            assert.ok(Math.abs(geraet(b.karte.width) - b.leinwand[0]) < 0.05, karte);
            assert.ok(Math.abs(geraet(b.karte.height) - b.leinwand[1]) < 0.05, karte);
            for (const v of [b.karte.left, b.karte.top])
                assert.ok(Math.abs(geraet(v) - Math.round(geraet(v))) < 0.05, `map at ${v}`);
            // Dialogs are scaled with the window.
            assert.ok(Math.abs(b.info[0] - b.info[1] * b.s) < 1, JSON.stringify(b.info));
            // Upright on a phone the window is small: the page asks to turn it, below the window.
            assert.equal(b.hochkant, breite === 360);
            if (b.hochkant) assert.ok(b.hinweis.top >= b.haupt.bottom && b.hinweis.bottom <= hoehe);
            await p.keyboard.press('Escape');
            await p.close();
        });
    }

    test('a click lands on the city under it at any scale', async () => {
        const p = await w.seite();
        await p.setViewport({ width: 3840, height: 2160 });
        await h.oeffnen(p, w.url, 1);
        await h.neuesSpiel(p, 'Hans Meier');
        // Kha'Sar at 344, 150 of the window; the title names the city selected.
        const [x, y] = await h.imClient(p, 344, 150);
        await p.mouse.click(x, y);
        await h.ruhig(p);
        assert.match(await h.titel(p), / in Kha'Sar, /);
        await p.close();
    });
});

describe('no game lost', () => {
    test('a game after three rounds survives a reload exactly: title, Statistik, the save file\'s bytes',
        async () => {
            // What the runner shows before saving and after loading the file again: the file
            // holds money to an eighth of a Taler, so a company's value may come back a Taler
            // apart from a file. The kept game holds what the file does not: it comes back
            // as it was.
            const sim = h.simSpielen(1, ['neu Hans Meier', 'weiter 3', 'statistik',
                'speichernals spiel', 'laden spiel.SKO', 'statistik']);
            const [vorher, ausDatei] = sim.ausgabe.split('\n').filter((z) => z.startsWith('Dialog 8 '))
                .map((z) => z.slice(z.indexOf('[') + 1, z.lastIndexOf(']')).split('; ').sort());
            assert.notDeepEqual(ausDatei, vorher, 'the file alone loses a little');
            const p = await w.seite();
            await h.ohneDateizugriff(p);
            await h.oeffnen(p, w.url, 1);
            await h.neuesSpiel(p, 'Hans Meier');
            await runden(p, 3);
            const titel = await h.titel(p);
            assert.deepEqual([...(await statistik(p))].sort(), vorher);
            assert.equal(Buffer.from(await behalten(p), 'latin1').compare(sim.dateien['spiel.SKO']), 0,
                'the kept bytes are the save file\'s');

            await p.reload();
            await h.bereit(p);
            await h.ruhig(p);
            assert.equal(await h.titel(p), titel);
            assert.deepEqual([...(await statistik(p))].sort(), vorher);
            // The game goes on; "Speichern" asks for a name, as it did before the reload.
            await runden(p, 1);
            assert.match(await h.titel(p), / 5\.Runde$/);
            await h.menue(p, 103);
            await p.waitForSelector('.speichern', { timeout: 5000 });
            await p.keyboard.press('Escape');
            await h.ruhig(p);
            await p.close();
        });

    test('"Neu" replaces the kept game, a cancelled "Neu" keeps it, "Ende" ends it', async () => {
        const p = await w.seite();
        await h.oeffnen(p, w.url, 1);
        await h.neuesSpiel(p, 'Hans Meier');
        await runden(p, 1);
        const erstes = await behalten(p);
        await h.menue(p, 101);
        await h.meldung(p, 'nichtSpeichern');
        await h.dialog(p, 1);
        await p.keyboard.press('Escape');
        await h.ruhig(p);
        assert.equal(await behalten(p), erstes);
        await h.neuesSpiel(p, 'Erika');
        const titel = await h.titel(p);
        assert.notEqual(await behalten(p), erstes);
        await p.reload();
        await h.bereit(p);
        assert.equal(await h.titel(p), titel);

        // A game brought back is not known to be saved: "Ende" asks first.
        await h.ende(p);
        assert.equal(await behalten(p), null);
        await p.goto(w.url);
        await h.bereit(p);
        assert.equal(await h.titel(p), 'SUDKO!');
        await p.close();
    });

    test('a damaged kept game gets the usual refusal and is dropped', async () => {
        const p = await w.seite();
        await h.oeffnen(p, w.url, 1);
        await p.evaluate(() => {
            const praefix = `sudko ${new URL('.', location.href).href} `;
            localStorage.setItem(`${praefix}spiel:${sessionStorage.getItem(praefix + 'tab')}`,
                                 '1\n2\nkaputt\n');
        });
        await p.reload();
        const m = await h.meldung(p);
        assert.deepEqual([m.titel, m.text], ['Dateifehler', 'Datei kann nicht geöffnet werden']);
        await h.bereit(p);
        assert.equal(await h.titel(p), 'SUDKO!');
        assert.equal(await behalten(p), null);
        assert.ok(await p.$$eval('button.befehl', (bs) => bs.every((b) => b.disabled)));
        await p.close();
    });

    test('storage that refuses the game is said once, and the game goes on', async () => {
        const p = await w.seite();
        await h.oeffnen(p, w.url, 1);
        // A storage that takes texts up to window.platz characters, counting what it is offered
        // under the game's key.
        await p.evaluateOnNewDocument(() => {
            window.platz = Infinity;
            window.angeboten = [];
            const setzen = Storage.prototype.setItem;
            Storage.prototype.setItem = function (k, v) {
                if (k.includes(' spiel:')) window.angeboten.push(v.length);
                if (v.length > window.platz) throw new DOMException('full', 'QuotaExceededError');
                return setzen.call(this, k, v);
            };
        });
        await p.reload();
        await h.bereit(p);
        await h.neuesSpiel(p, 'Hans Meier');
        const erstes = await behalten(p);
        assert.ok(erstes);
        // The next round's game is longer than the storage takes.
        await p.evaluate((n) => { window.platz = n + 100; }, erstes.length);
        await p.click('button.befehl[data-id="5"]');
        await p.waitForFunction(() => /nicht auf/.test(
            (document.querySelector('.meldung .meldungstext') || {}).textContent));
        const m = await h.meldung(p);
        assert.match(m.text, /nicht auf/);
        await h.ruhig(p);
        assert.equal(await behalten(p), null, 'no half or old game is left behind');
        await runden(p, 2);
        assert.match(await h.titel(p), / 4\.Runde$/);
        assert.equal(await p.$('.meldung'), null, 'said once only');
        // After the refusal the page found what the storage takes: the longer games of the
        // next rounds are not offered to it again, and its probe is gone.
        const angeboten = await p.evaluate(() => window.angeboten);
        assert.equal(angeboten.length, 2, angeboten.join(' '));
        assert.deepEqual(await p.evaluate(() => Object.keys(localStorage)
            .filter((k) => k.endsWith('platz'))), []);
        // A game short enough is kept again.
        await h.neuesSpiel(p, 'Hans Meier');
        assert.ok((await behalten(p)).length <= erstes.length + 100);
        await p.close();
    });
});

describe('installable', () => {
    test('the manifest names the app, its icons are the generator\'s at 192 and 512', async () => {
        const p = await w.seite();
        await h.oeffnen(p, w.url, 1);
        const m = await p.evaluate(async () => {
            const link = document.querySelector('link[rel="manifest"]');
            const antwort = await fetch(link.href);
            const daten = await antwort.json();
            const groessen = [];
            for (const i of daten.icons) {
                const bild = new Image();
                bild.src = new URL(i.src, link.href).href;
                await bild.decode();
                groessen.push([i.sizes, `${bild.naturalWidth}x${bild.naturalHeight}`, i.type]);
            }
            return { daten, groessen, art: antwort.headers.get('content-type') };
        });
        assert.equal(m.daten.name, 'SUDKO!');
        assert.equal(m.daten.short_name, 'SUDKO!');
        assert.equal(m.daten.start_url, './index.html');
        assert.equal(m.daten.display, 'fullscreen');
        assert.match(m.daten.background_color, /^#[0-9a-f]{6}$/);
        assert.match(m.daten.theme_color, /^#[0-9a-f]{6}$/);
        assert.deepEqual(m.groessen, [['192x192', '192x192', 'image/png'],
                                      ['512x512', '512x512', 'image/png']]);
        // Chromium's own verdict: the manifest parses without errors and the page installs.
        if (!FIREFOX_LAEUFT) {
            const cdp = await p.createCDPSession();
            await p.evaluate(() => navigator.serviceWorker.ready);
            const manifest = await cdp.send('Page.getAppManifest');
            assert.deepEqual(manifest.errors, []);
            const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
            assert.deepEqual(installabilityErrors, []);
        }
        // The icons are the icon generator's, as committed.
        for (const n of [192, 512]) {
            assert.ok(fs.readFileSync(path.join(h.SEITE, `sudko-${n}.png`)).equals(
                fs.readFileSync(path.join(__dirname, '..', '..', 'resources', 'icons', 'seite',
                                          `sudko-${n}.png`))));
        }
        await p.close();
    });
});

describe('saving like a file', { skip: FIREFOX_LAEUFT && 'Firefox offers no File System Access API' },
    () => {
        test('"Speichern" after "Öffnen" rewrites the opened file, "Speichern als" asks for a new one',
            async () => {
                const erst = h.simSpielen(1, ['neu Hans Meier', 'weiter 2', 'speichernals geladen']);
                const datei = erst.dateien['geladen.SKO'];
                const dann = h.simSpielen(1, ['laden geladen.SKO', 'weiter', 'speichern'],
                    { 'geladen.SKO': datei.toString('latin1') });
                const p = await w.seite();
                // The browser's pickers stand in for the player: they hand over files of the
                // origin's private file system, which the page reads and writes as any file.
                await p.evaluateOnNewDocument(() => {
                    const griff = async (name) =>
                        (await navigator.storage.getDirectory()).getFileHandle(name, { create: true });
                    window.showOpenFilePicker = async (o) => {
                        window.oeffnenTypen = o.types;
                        return [await griff('geladen.SKO')];
                    };
                    window.showSaveFilePicker = async (o) => {
                        window.vorgeschlagen = o.suggestedName;
                        window.speichernTypen = o.types;
                        return griff('neu.SKO');
                    };
                });
                await h.oeffnen(p, w.url, 1);
                const lesen = (name) => p.evaluate(async (n) => {
                    const d = await navigator.storage.getDirectory();
                    const f = await (await d.getFileHandle(n)).getFile();
                    return [...new Uint8Array(await f.arrayBuffer())];
                }, name);
                await p.evaluate(async (bytes) => {
                    const d = await navigator.storage.getDirectory();
                    for (const n of ['geladen.SKO', 'neu.SKO'])
                        await d.removeEntry(n).catch(() => {});
                    const s = await (await d.getFileHandle('geladen.SKO', { create: true }))
                        .createWritable();
                    await s.write(new Uint8Array(bytes));
                    await s.close();
                }, [...datei]);

                await h.menue(p, 102);
                await h.ruhig(p);
                assert.match(await h.titel(p), / 3\.Runde$/);
                await runden(p, 1);
                await h.menue(p, 103);
                await h.ruhig(p);
                assert.equal(await p.$('.speichern'), null, 'no name asked');
                assert.ok(Buffer.from(await lesen('geladen.SKO')).equals(dann.dateien['geladen.SKO']),
                    'the opened file holds what the runner saved');
                assert.deepEqual(fs.readdirSync(w.downloads), [], 'nothing downloaded');

                await h.menue(p, 104);
                await h.ruhig(p);
                assert.equal(await p.evaluate(() => window.vorgeschlagen), 'geladen.SKO');
                // The types of the rules' filter: saving names them, opening takes the ending.
                const endung = { 'application/octet-stream': ['.sko'] };
                assert.deepEqual(await p.evaluate(() => window.speichernTypen),
                    [{ description: 'Bier-Daten (*.SKO)', accept: endung }]);
                assert.deepEqual(await p.evaluate(() => window.oeffnenTypen), [{ accept: endung }]);
                assert.ok(Buffer.from(await lesen('neu.SKO')).equals(dann.dateien['geladen.SKO']));
                // From now on "Speichern" writes the new file, the opened one stays.
                await runden(p, 1);
                await h.menue(p, 103);
                await h.ruhig(p);
                assert.ok(!Buffer.from(await lesen('neu.SKO')).equals(dann.dateien['geladen.SKO']));
                assert.ok(Buffer.from(await lesen('geladen.SKO')).equals(dann.dateien['geladen.SKO']));
                assert.deepEqual(fs.readdirSync(w.downloads), []);
                await p.close();
            });
    });
