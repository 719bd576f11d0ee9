// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the browser tests do on the page as a player would, and the runner that plays the
// same actions as a script for comparison.
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const WURZEL = path.resolve(__dirname, '..', '..');
const BAU = path.resolve(process.env.SUDKO_WEB_BAU || path.join(WURZEL, 'build-web'));
const SEITE = path.join(BAU, 'web');
const SIM = path.join(BAU, 'sudko-sim.js');

// The languages of po/LINGUAS.
const SPRACHEN = fs.readFileSync(path.join(WURZEL, 'po', 'LINGUAS'), 'utf8').split('\n')
    .flatMap((z) => z.replace(/#.*/, '').trim().split(/\s+/)).filter(Boolean);

const warte = (ms) => new Promise((z) => setTimeout(z, ms));

// Opens the page with a fixed seed and waits until the rules have started. The language is
// German unless `sprache` names another; null leaves it to the browser. A game kept by an
// earlier test of the same browser is forgotten first, so the page starts afresh. The window
// is the original's: the first-game guide counts as seen and the status line is off, unless
// `einfuehrung` or `statuszeile` asks for them.
async function oeffnen(p, url, saat, sprache = 'de', { einfuehrung = false, statuszeile = false } = {}) {
    await p.goto(`${url}ende.html`);
    await p.evaluate((mit) => {
        localStorage.clear();
        const praefix = `sudko ${new URL('.', window.location.href).href} `;
        if (!mit.einfuehrung) localStorage.setItem(praefix + 'einfuehrung', 'fertig');
        if (!mit.statuszeile) localStorage.setItem(praefix + 'statuszeile', '0');
    }, { einfuehrung, statuszeile });
    await p.goto(`${url}?seed=${saat}` + (sprache ? `&sprache=${sprache}` : ''));
    await bereit(p);
}

async function bereit(p) {
    await p.waitForSelector('body[data-bereit="1"]', { timeout: 10000 });
}

// The window's scale on the screen: screen pixels per pixel of the window.
const massstab = (p) => p.$eval('body', (b) => Number(b.dataset.massstab));

// A point of the map in its own pixels (the client window's in the program's window), on
// the screen: at the window's scale, or for fingers at the map's own.
async function imClient(p, x, y) {
    const r = await p.$eval('#karte', (e) => e.getBoundingClientRect().toJSON());
    const s = await p.$eval('body', (b) => Number(b.dataset.karte));
    return [r.left + (x + 0.5) * s, r.top + (y + 0.5) * s];
}

// The tab as browsers without the File System Access API show it: saving downloads,
// opening takes the file input. Called before the page is opened.
async function ohneDateizugriff(p) {
    await p.evaluateOnNewDocument(() => {
        for (const n of ['showOpenFilePicker', 'showSaveFilePicker'])
            Object.defineProperty(window, n, { value: undefined, configurable: true });
    });
}

// Waits until the rules are done with the last command.
async function ruhig(p) {
    await p.waitForFunction(() => !document.body.dataset.beschaeftigt, { timeout: 10000 });
}

async function menue(p, id) {
    const kopf = await p.$(`#menueleiste > .menuekopf:has(.menuepunkt[data-id="${id}"])`);
    if (kopf) {
        await kopf.click();
        await p.click(`.menuepunkt[data-id="${id}"]`);
    } else {
        await p.click(`#menueleiste > .menuekopf[data-id="${id}"]`);
    }
}

async function dialog(p, vorlage) {
    return p.waitForSelector(`.vorlage[data-vorlage="${vorlage}"]`, { timeout: 5000 });
}

// The message box shown now: its caption, text and style; `knopf` ("ok", "ja", "nein")
// closes it.
async function meldung(p, knopf = 'ok') {
    const m = await p.waitForSelector('.meldung', { timeout: 5000 });
    const daten = await m.evaluate((e) => ({
        titel: e.querySelector('.fenstertitel').textContent,
        text: e.querySelector('.meldungstext').textContent,
        stil: Number(e.dataset.stil),
        symbol: (e.querySelector('.symbol') || { className: '' }).className,
    }));
    await p.click(`.meldung button[name="${knopf}"]`);
    await p.waitForSelector('.meldung', { hidden: true });
    return daten;
}

async function setzeFeld(p, vorlage, id, text) {
    const feld = `.vorlage[data-vorlage="${vorlage}"] [data-id="${id}"]`;
    await p.click(feld, { clickCount: 3 });
    await p.$eval(feld, (e) => { e.select(); });
    await p.keyboard.type(text);
}

async function waehle(p, vorlage, liste, text) {
    const zeilen = await p.$$(`.vorlage[data-vorlage="${vorlage}"] [data-id="${liste}"] .zeile`);
    for (const z of zeilen) {
        if ((await z.evaluate((e) => e.textContent)) === text) {
            await z.click();
            return;
        }
    }
    throw new Error(`Kein Eintrag ${text}`);
}

async function listenZeilen(p, vorlage, liste) {
    return p.$$eval(`.vorlage[data-vorlage="${vorlage}"] [data-id="${liste}"] .zeile`,
        (zs) => zs.map((z) => z.textContent));
}

// The lines of "Firmenwerte" (the menu's command 106, template 8, its list 101) as the page
// shows them now; the dialog is closed again.
async function firmenwerte(p) {
    await menue(p, 106);
    await dialog(p, 8);
    const zeilen = await listenZeilen(p, 8, 101);
    await p.keyboard.press('Enter');
    await ruhig(p);
    return zeilen;
}

const titel = (p) => p.$eval('#titel', (e) => e.textContent);

// Where the game in play has changes since its last save, the question before it goes is
// answered "Nicht speichern"; without one nothing is asked.
async function ohneSpeichern(p) {
    const erstes = await p.waitForSelector('.vorlage, .meldung', { timeout: 5000 });
    if (await erstes.evaluate((e) => !!e.querySelector('button[name="nichtSpeichern"]')))
        await meldung(p, 'nichtSpeichern');
}

// "Ende", the question before a game with changes goes answered "Nicht speichern" where
// it comes; returns once the page has left.
async function ende(p) {
    await Promise.all([p.waitForNavigation(), (async () => {
        await menue(p, 105);
        const frage = await p.waitForSelector('.meldung button[name="nichtSpeichern"]',
                                              { timeout: 2000 }).catch(() => null);
        if (frage) await frage.click().catch(() => {});
    })()]);
}

// "Neues Spiel" for the player `name`, its welcome message closed.
async function neuesSpiel(p, name) {
    await menue(p, 101);
    await ohneSpeichern(p);
    await dialog(p, 1);
    await p.keyboard.type(name);
    await p.keyboard.press('Enter');
    await meldung(p);
    await ruhig(p);
}

// What the names of the page's stored data begin with: its folder, the worker's scope.
const praefix = (p) => p.evaluate(() => `sudko ${new URL('.', location.href).href} `);

// The game the tab keeps (its save file's bytes, one character per byte), or null. Each copy
// of the page on a server keeps its games under its folder's name, each tab under its key.
const behalten = (p) => p.evaluate(() => {
    const praefix = `sudko ${new URL('.', location.href).href} `;
    const tab = sessionStorage.getItem(praefix + 'tab');
    return tab && localStorage.getItem(praefix + 'spiel:' + tab);
});

// Waits for a finished download of `name` in `ordner` and returns its bytes.
async function download(ordner, name, zeit = 5000) {
    const datei = path.join(ordner, name);
    for (let t = 0; t < zeit; t += 50) {
        if (fs.existsSync(datei) && !fs.existsSync(datei + '.crdownload') &&
            !fs.existsSync(datei + '.part')) {
            const inhalt = fs.readFileSync(datei);
            if (inhalt.length > 0) return inhalt;
        }
        await warte(50);
    }
    throw new Error(`${name} wurde nicht heruntergeladen`);
}

// Plays `zeilen` with the WebAssembly runner in a fresh folder that holds the files of
// `vorher` (name: text); its output and the files it left.
// The native runner, when the native build has one.
const NATIV_SIM = process.env.SUDKO_NATIV_SIM || path.join(WURZEL, 'build', 'sim', 'sudko-sim');

function simSpielen(saat, zeilen, vorher = {}, programm = [process.execPath, SIM]) {
    const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'sudko-sim-'));
    for (const [name, inhalt] of Object.entries(vorher))
        fs.writeFileSync(path.join(ordner, name), inhalt, 'latin1');
    fs.writeFileSync(path.join(ordner, 'spiel.script'), zeilen.join('\n') + '\n');
    const ausgabe = execFileSync(programm[0],
        [...programm.slice(1), '--seed', String(saat), 'spiel.script'],
        { cwd: ordner, encoding: 'utf8' });
    const dateien = {};
    for (const n of fs.readdirSync(ordner)) dateien[n] = fs.readFileSync(path.join(ordner, n));
    fs.rmSync(ordner, { recursive: true, force: true });
    return { ausgabe, dateien };
}

// The menu bar's titles and items whose labels have no room, each pop-up measured open: a
// title on one line inside the bar, the bar no wider than the client area (the main window is
// as wide as that, on the desktop too), an item's label inside its line, the pop-up inside
// the page.
const menueOhnePlatz = (p) => p.evaluate(() => {
    const breite = document.documentElement.clientWidth;
    const leiste = document.getElementById('menueleiste').getBoundingClientRect();
    const rechts = Math.min(leiste.right, document.getElementById('client')
        .getBoundingClientRect().right);
    const innen = (a, b) => a.left >= b.left - 0.5 && a.right <= b.right + 0.5
        && a.top >= b.top - 0.5 && a.bottom <= b.bottom + 0.5;
    // The label of an entry: from its first piece of text to its last, without a title's
    // pop-up, the empty text before a mnemonic that begins it and a check mark before it.
    const beschriftung = (e) => {
        const teile = [...e.childNodes].filter((n) => n.textContent !== ''
            && !(n.classList && n.classList.contains('popup')));
        const r = document.createRange();
        r.setStartBefore(teile[0]);
        r.setEndAfter(teile[teile.length - 1]);
        return r;
    };
    const einzeilig = (r) => new Set([...r.getClientRects()].map((z) => Math.round(z.top)))
        .size === 1;
    const aus = [];
    for (const kopf of document.querySelectorAll('#menueleiste > .menuekopf')) {
        const k = kopf.getBoundingClientRect(), t = beschriftung(kopf);
        if (!einzeilig(t) || !innen(t.getBoundingClientRect(), k) || !innen(k, leiste)
            || k.right > rechts + 0.5) aus.push(`menu: ${t.toString()}`);
        const popup = kopf.querySelector(':scope > .popup');
        if (!popup) continue;
        kopf.classList.add('offen');
        const r = popup.getBoundingClientRect();
        if (r.left < -0.5 || r.right > breite + 0.5) aus.push(`menu: ${t.toString()} (pop-up)`);
        for (const punkt of popup.querySelectorAll('.menuepunkt')) {
            const l = beschriftung(punkt);
            if (!einzeilig(l) || !innen(l.getBoundingClientRect(), punkt.getBoundingClientRect())
                || !innen(punkt.getBoundingClientRect(), r)) aus.push(`menu: ${l.toString()}`);
        }
        kopf.classList.remove('offen');
    }
    return aus;
});

module.exports = {
    ohneSpeichern, ende, SPRACHEN, menueOhnePlatz,
    WURZEL, SEITE, SIM, NATIV_SIM, warte, oeffnen, bereit, massstab, imClient, ohneDateizugriff, ruhig, menue, dialog, meldung, setzeFeld, waehle, listenZeilen,
    titel, neuesSpiel, praefix, firmenwerte, behalten, download, simSpielen,
};
