// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A short game in the browser, played as a player would, and the same actions played by
// the runner: the titles, the statistics and the saved file must be the same.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, test } = require('node:test');

const { mitBrowser } = require('./browser.js');
const h = require('./hilfen.js');

const SAAT = 1;
// The runner's script for what the test does on the page, line for line.
const SKRIPT = [
    'neu Hans Meier',
    'geld Thomsdorf|20000',
    'stadt 1',
    'bauen',
    'preise 4|5',
    'weiter 3',
    'statistik',
    'speichernals spiel',
];

const w = mitBrowser(h.SEITE);
let p, sim, hochladen;

before(async () => {
    sim = h.simSpielen(SAAT, SKRIPT);
    hochladen = fs.mkdtempSync(path.join(os.tmpdir(), 'sudko-hochladen-'));
    p = await w.seite();
    // Saving downloads, as in browsers without the File System Access API.
    await h.ohneDateizugriff(p);
    await h.oeffnen(p, w.url, SAAT);
});

after(async () => {
    if (hochladen) fs.rmSync(hochladen, { recursive: true, force: true });
});

// The entries of the runner's line for dialog N, in the order added.
function simListe(n) {
    const zeile = sim.ausgabe.split('\n').find((z) => z.startsWith(`Dialog ${n} `));
    return zeile.slice(zeile.indexOf('[') + 1, zeile.lastIndexOf(']')).split('; ');
}
const simTitel = () => sim.ausgabe.split('\n').filter((z) => z.startsWith('Titel: '))
    .map((z) => z.slice(7));

test('before a game: title, disabled buttons, grayed save items, Statistik shows nothing',
    async () => {
        assert.equal(await h.titel(p), 'SUDKO!');
        const knoepfe = await p.$$eval('button.befehl', (bs) => bs.map((b) => b.disabled));
        assert.deepEqual(knoepfe, Array(8).fill(true));
        await p.click('#menueleiste > .menuekopf');
        const grau = await p.$$eval('.menuepunkt', (ps) =>
            Object.fromEntries(ps.map((e) => [e.dataset.id, e.classList.contains('grau')])));
        assert.deepEqual(grau, { 101: false, 102: false, 103: true, 104: true, 105: false,
                                 106: false, 107: false, 108: false, 110: true, 111: true,
                                 112: false, 113: true, 114: false, 115: false });
        await p.keyboard.press('Escape');
        await h.menue(p, 106);
        await h.ruhig(p);
        assert.equal(await p.$('.schicht'), null);
    });

test('a short game as the runner plays it, saved as a download', async () => {
    const titel = [];
    p.exposeFunction('titelGesehen', (t) => titel.push(t));
    await p.evaluate(() => {
        new MutationObserver(() => window.titelGesehen(document.getElementById('titel')
            .textContent)).observe(document.getElementById('titel'), { childList: true,
            characterData: true, subtree: true });
    });

    await h.menue(p, 101);
    await h.dialog(p, 1);
    await p.keyboard.type('Hans Meier');
    await p.keyboard.press('Enter');
    const info = await h.meldung(p);
    assert.equal(info.text, 'Sie übernehmen die Lügsteiner-Brauerei in Lügstein');
    assert.match(info.symbol, /info/);
    await h.ruhig(p);
    assert.deepEqual(await p.$$eval('button.befehl', (bs) => bs.map((b) => b.disabled)),
        Array(8).fill(false));

    await p.click('button.befehl[data-id="4"]');
    await h.dialog(p, 6);
    // The sorted list box shows the cities alphabetically; the choice is by its text.
    const staedte = await h.listenZeilen(p, 6, 101);
    assert.deepEqual(staedte, [...simListe(6)].sort((a, b) => a.localeCompare(b, 'de')));
    await h.waehle(p, 6, 101, 'Thomsdorf');
    await h.setzeFeld(p, 6, 102, '20000');
    await p.keyboard.press('Enter');
    await h.ruhig(p);

    await p.keyboard.press('1'); // the digit selects city 1, Thomsdorf
    await h.ruhig(p);
    await p.click('button.befehl[data-id="1"]');
    await h.dialog(p, 4);
    await p.click('.vorlage[data-vorlage="4"] [data-id="1"]');
    await h.ruhig(p);

    await p.click('button.befehl[data-id="8"]');
    await h.dialog(p, 7);
    await h.setzeFeld(p, 7, 105, '4');
    await h.setzeFeld(p, 7, 106, '5');
    await p.click('.vorlage[data-vorlage="7"] [data-id="1"]');
    await h.ruhig(p);

    for (let i = 0; i < 3; ++i) {
        await p.click('button.befehl[data-id="5"]');
        await h.ruhig(p);
    }
    // The month's report goes; the focus goes back to the button.
    await p.click('.bericht button[name="schliessen"]');

    await h.menue(p, 106);
    await h.dialog(p, 8);
    const zeilen = await h.listenZeilen(p, 8, 101);
    assert.deepEqual([...zeilen].sort(), [...simListe(8)].sort());
    assert.equal(zeilen[0].split(' ')[0], 'Bergstoller'); // sorted by owner name
    await p.keyboard.press('Enter');
    await h.ruhig(p);

    await h.menue(p, 104);
    await p.waitForSelector('.speichern input[name="dateiname"]');
    await p.keyboard.type('spiel');
    await p.keyboard.press('Enter');
    await h.ruhig(p);
    const datei = await h.download(w.downloads, 'spiel.SKO');

    assert.deepEqual(titel, simTitel());
    assert.ok(sim.dateien['spiel.SKO'], 'the runner wrote spiel.SKO');
    assert.ok(datei.equals(sim.dateien['spiel.SKO']), 'the download equals the runner\'s file');
    // And the native runner's, where the native build has one.
    if (fs.existsSync(h.NATIV_SIM)) {
        const nativ = h.simSpielen(SAAT, SKRIPT, {}, [h.NATIV_SIM]);
        assert.equal(nativ.ausgabe, sim.ausgabe);
        assert.ok(datei.equals(nativ.dateien['spiel.SKO']), 'the download equals the native file');
    }
});

test('the saved file opened again and saved once more gives the same file', async () => {
    // The file to open lies outside the download folder, so the next download is new.
    const kopie = path.join(hochladen, 'geladen.SKO');
    fs.renameSync(path.join(w.downloads, 'spiel.SKO'), kopie);
    const vorher = await h.titel(p);
    // A fresh game first, so that loading visibly replaces it.
    await h.neuesSpiel(p, 'Erika');
    assert.notEqual(await h.titel(p), vorher);

    const [wahl] = await Promise.all([p.waitForFileChooser(), h.menue(p, 102)]);
    await wahl.accept([kopie]);
    await h.ruhig(p);
    assert.equal(await h.titel(p), vorher);
    // Opening downloads nothing.
    await h.warte(300);
    assert.deepEqual(fs.readdirSync(w.downloads), []);

    // "Speichern" writes under the name of the opened file, without asking.
    await h.menue(p, 103);
    await h.ruhig(p);
    assert.equal(await p.$('.speichern'), null);
    const wieder = await h.download(w.downloads, 'geladen.SKO');
    assert.ok(wieder.equals(sim.dateien['spiel.SKO']));
});

test('damaged and unusual files: the page does what the runner does with them', async () => {
    const gut = sim.dateien['spiel.SKO'].toString('latin1').split('\n');
    const faelle = {
        'kurz.SKO': gut.slice(0, 100).join('\n'),
        'leer.SKO': '',
        'wort.SKO': ['x'].concat(gut.slice(1)).join('\n'),
        // The whole game followed by 20 MiB of blanks.
        'gross.SKO': gut.join('\n') + ' '.repeat(20 << 20),
    };
    let abgelehnt = 0;
    for (const [name, inhalt] of Object.entries(faelle)) {
        const runner = h.simSpielen(SAAT, [`laden ${name}`], { [name]: inhalt }).ausgabe
            .split('\n').filter((z) => z && !z.startsWith('Dateidialog'));
        const vorher = await h.titel(p);
        const datei = path.join(hochladen, name);
        fs.writeFileSync(datei, inhalt, 'latin1');
        const [wahl] = await Promise.all([p.waitForFileChooser(), h.menue(p, 102)]);
        await wahl.accept([datei]);
        if (runner[0].startsWith('Warnung[')) {
            assert.deepEqual(runner, ['Warnung[Dateifehler]: Datei kann nicht geöffnet werden'],
                name);
            const m = await h.meldung(p);
            assert.deepEqual([m.titel, m.text], ['Dateifehler', 'Datei kann nicht geöffnet werden'],
                name);
            assert.match(m.symbol, /warnung/);
            await h.ruhig(p);
            assert.equal(await h.titel(p), vorher, name);
            ++abgelehnt;
        } else {
            await h.ruhig(p);
            assert.equal(await p.$('.meldung'), null, name);
            assert.equal(`Titel: ${await h.titel(p)}`, runner.at(-1), name);
        }
    }
    // The short, the empty and the misspelt file are refused whatever the size limit.
    assert.ok(abgelehnt >= 3, `${abgelehnt} refused`);

    // A file one byte longer than the rules read (a sparse one, 64 MiB + 1) is refused by
    // its size, unread (the page's reading of files is counted), as the runner refuses it,
    // and the running game stays.
    await p.evaluate(() => {
        window.gelesen = 0;
        const lesen = Blob.prototype.arrayBuffer;
        Blob.prototype.arrayBuffer = function () {
            ++window.gelesen;
            return lesen.call(this);
        };
    });
    const vorher = await h.titel(p);
    const riesig = path.join(hochladen, 'riesig.SKO');
    fs.writeFileSync(riesig, gut.join('\n'), 'latin1');
    fs.truncateSync(riesig, (64 << 20) + 1);
    const [wahl] = await Promise.all([p.waitForFileChooser(), h.menue(p, 102)]);
    await wahl.accept([riesig]);
    const m = await h.meldung(p);
    assert.deepEqual([m.titel, m.text], ['Dateifehler', 'Datei kann nicht geöffnet werden']);
    await h.ruhig(p);
    assert.equal(await h.titel(p), vorher);
    assert.equal(await p.evaluate(() => window.gelesen), 0);
    fs.rmSync(riesig);
});

test('the page stored only the game in play and loaded nothing from elsewhere', async () => {
    // The game under the tab's key, which the tab's session holds, with its details.
    const v = `sudko ${w.url} `;
    const gespeichert = await p.evaluate((praefix) => ({
        // The switches of the report, the status line and the first-game guide aside.
        cookie: document.cookie,
        lokal: Object.keys(localStorage).filter((k) => !/ (bericht|statuszeile|einfuehrung)$/.test(k))
            .sort(),
        sitzung: Object.keys(sessionStorage).sort(),
        tab: sessionStorage.getItem(`${praefix}tab`),
    }), v);
    assert.deepEqual(gespeichert, {
        cookie: '', tab: gespeichert.tab,
        lokal: [`${v}angaben:${gespeichert.tab}`, `${v}spiel:${gespeichert.tab}`],
        sitzung: [`${v}offen`, `${v}tab`],
    });
    const fremd = p.anfragen.filter((u) => !u.startsWith(w.url) && !u.startsWith('blob:'));
    assert.deepEqual(fremd, []);
    assert.ok(p.anfragen.some((u) => u.endsWith('/sudko.wasm')));
    assert.deepEqual(p.seitenfehler || [], []);
});
