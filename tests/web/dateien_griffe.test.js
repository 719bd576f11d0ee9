// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The player's files the page keeps by their handles (File System Access): a refused
// "Öffnen" leaves the game in play with its own file, even when the refused file has the
// same name in another folder; a new game has no file, so "Speichern" asks for one.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { test } = require('node:test');

const { FIREFOX_LAEUFT, mitBrowser } = require('./browser.js');
const h = require('./hilfen.js');

const w = mitBrowser(h.SEITE);

test('a refused file leaves the game its file, and a new game has none',
    { skip: FIREFOX_LAEUFT && 'Firefox offers no File System Access API' }, async () => {
        const erst = h.simSpielen(1, ['neu Hans Meier', 'weiter 2', 'speichernals spiel']);
        const datei = erst.dateien['spiel.SKO'];
        const dann = h.simSpielen(1, ['laden spiel.SKO', 'weiter', 'laden b/spiel.SKO', 'speichern'],
            { 'spiel.SKO': datei.toString('latin1') });
        assert.match(dann.ausgabe, /Datei kann nicht geöffnet werden/);
        const p = await w.seite();
        // The pickers stand in for the player, with files of the origin's private file
        // system: "Öffnen" hands over spiel.SKO, or b/spiel.SKO once `window.ordner` says b.
        await p.evaluateOnNewDocument(() => {
            const griff = async (ordner, name) => {
                let d = await navigator.storage.getDirectory();
                if (ordner) d = await d.getDirectoryHandle(ordner, { create: true });
                return d.getFileHandle(name, { create: true });
            };
            window.showOpenFilePicker = async () => [await griff(window.ordner, 'spiel.SKO')];
            window.showSaveFilePicker = async () => {
                window.gefragt = (window.gefragt || 0) + 1;
                return griff('', 'neu.SKO');
            };
        });
        await h.oeffnen(p, w.url, 1);
        const lesen = (ordner, name) => p.evaluate(async (o, n) => {
            let d = await navigator.storage.getDirectory();
            if (o) d = await d.getDirectoryHandle(o);
            const f = await (await d.getFileHandle(n)).getFile();
            return [...new Uint8Array(await f.arrayBuffer())];
        }, ordner, name).then((b) => Buffer.from(b));
        await p.evaluate(async (a) => {
            const wurzel = await navigator.storage.getDirectory();
            for (const n of ['spiel.SKO', 'neu.SKO', 'b'])
                await wurzel.removeEntry(n, { recursive: true }).catch(() => {});
            const schreiben = async (d, n, bytes) => {
                const s = await (await d.getFileHandle(n, { create: true })).createWritable();
                await s.write(new Uint8Array(bytes));
                await s.close();
            };
            await schreiben(wurzel, 'spiel.SKO', a);
            await schreiben(await wurzel.getDirectoryHandle('b', { create: true }), 'spiel.SKO',
                [...new TextEncoder().encode('kaputt\n')]);
        }, [...datei]);

        // "Öffnen"; with a game played since it was loaded, past the question before it goes.
        const oeffnen = async (frage) => {
            await h.menue(p, 102);
            if (!frage) return;
            await (await p.waitForSelector('.meldung button[name="nichtSpeichern"]')).click();
            await p.waitForSelector('.meldung button[name="nichtSpeichern"]', { hidden: true });
        };
        await oeffnen(false);
        await h.ruhig(p);
        assert.match(await h.titel(p), / 3\.Runde$/);
        await p.click('button.befehl[data-id="5"]');
        await h.ruhig(p);
        await p.evaluate(() => { window.ordner = 'b'; });
        await oeffnen(true);
        assert.equal((await h.meldung(p)).text, 'Datei kann nicht geöffnet werden');
        await h.ruhig(p);
        await h.menue(p, 103);
        await h.ruhig(p);
        assert.equal(await p.$('.speichern'), null, 'no name asked');
        assert.equal(await p.evaluate(() => window.gefragt), undefined);
        assert.ok((await lesen('', 'spiel.SKO')).equals(dann.dateien['spiel.SKO']),
            'the game went back into its own file');
        assert.equal((await lesen('b', 'spiel.SKO')).toString(), 'kaputt\n');

        await h.neuesSpiel(p, 'Bert');
        await h.menue(p, 103);
        await h.ruhig(p);
        assert.equal(await p.evaluate(() => window.gefragt), 1, 'the new game asks for a file');
        assert.equal((await lesen('', 'neu.SKO')).toString('latin1').split('\n')[0], '1');
        assert.ok((await lesen('', 'spiel.SKO')).equals(dann.dateien['spiel.SKO']));
        assert.deepEqual(fs.readdirSync(w.downloads), [], 'nothing downloaded');
        await p.close();
    });
