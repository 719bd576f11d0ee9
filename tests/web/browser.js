// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page in a headless browser: a small static server for the page's folder on the
// loopback address and an installed browser, driven by puppeteer-core (which never
// downloads a browser): Chromium through its DevTools protocol, or Firefox ESR through
// WebDriver BiDi when SUDKO_BROWSER=firefox.
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { after, before } = require('node:test');
const puppeteer = require('puppeteer-core');

const ARTEN = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
    '.wasm': 'application/wasm', '.bmp': 'image/bmp', '.ico': 'image/x-icon',
    '.woff2': 'font/woff2', '.json': 'application/json', '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
};

// Serves `ordner` on 127.0.0.1 at a free port, as a web server with validators does: each
// file with an ETag of its contents, which the browser keeps but asks about again before
// each use (a 304 when unchanged). Every answer is counted with its status and size.
function server(ordner) {
    const geladen = [];
    const s = http.createServer((anfrage, antwort) => {
        const url = new URL(anfrage.url, 'http://127.0.0.1');
        let datei = path.join(ordner, path.normalize(decodeURIComponent(url.pathname)));
        if (!datei.startsWith(ordner)) {
            antwort.writeHead(403).end();
            return;
        }
        if (datei.endsWith(path.sep)) datei = path.join(datei, 'index.html');
        fs.readFile(datei, (fehler, inhalt) => {
                if (fehler) {
                    antwort.writeHead(404).end();
                    return;
                }
                const etag = '"' + crypto.createHash('sha256').update(inhalt).digest('hex')
                    .slice(0, 16) + '"';
                const kopf = {
                    'Content-Type': ARTEN[path.extname(datei)] || 'application/octet-stream',
                    'Cache-Control': 'no-cache', ETag: etag,
                };
                if (anfrage.headers['if-none-match'] === etag) {
                    geladen.push({ pfad: url.pathname, status: 304, bytes: 0 });
                    antwort.writeHead(304, kopf).end();
                    return;
                }
                geladen.push({ pfad: url.pathname, status: 200, bytes: inhalt.length });
                antwort.writeHead(200, kopf);
                antwort.end(inhalt);
        });
    });
    return new Promise((fertig) => {
        s.listen(0, '127.0.0.1', () => fertig({
            url: `http://127.0.0.1:${s.address().port}/`,
            geladen,
            // Also the connections the browser keeps open: the address is gone at once.
            schliessen: () => new Promise((z) => { s.close(z); s.closeAllConnections(); }),
        }));
    });
}

const CHROMIUM = process.env.SUDKO_CHROMIUM || '/usr/bin/chromium';
const FIREFOX = process.env.SUDKO_FIREFOX || '/usr/bin/firefox-esr';
const FIREFOX_LAEUFT = process.env.SUDKO_BROWSER === 'firefox';

// What a browser for a touch screen sets: Firefox through WebDriver BiDi emulates no touch
// screen, so its pointer is made a finger by its own settings; Chromium's comes with the
// viewport (hasTouch).
const FINGER_FIREFOX = { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1 };

// Firefox with a fresh profile: downloads go straight into `downloads`, without asking;
// `finger` makes its pointer a finger.
function firefoxStarten(profil, downloads, finger) {
    return puppeteer.launch({
        browser: 'firefox', executablePath: FIREFOX, headless: true, userDataDir: profil,
        defaultViewport: { width: 800, height: 600, deviceScaleFactor: 1 },
        extraPrefsFirefox: {
            'browser.download.folderList': 2,
            'browser.download.dir': downloads,
            'browser.download.useDownloadDir': true,
            'browser.download.always_ask_before_handling_new_types': false,
            'browser.helperApps.neverAsk.saveToDisk': 'application/octet-stream',
            'browser.download.manager.showWhenStarting': false,
            'browser.download.alwaysOpenPanel': false,
            ...(finger ? FINGER_FIREFOX : {}),
        },
    });
}

let sandboxGemeldet = false;

// The browser with a fresh profile; downloads land in the returned folder. With `finger`
// Firefox's pointer is a finger (see FINGER_FIREFOX).
async function browser({ finger = false } = {}) {
    const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'sudko-profil-'));
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'sudko-downloads-'));
    if (FIREFOX_LAEUFT) {
        const offen = {
            b: await firefoxStarten(profil, downloads, finger), downloads,
            // Firefox keeps a site's fonts in memory for every tab of the browser: started
            // again on the same profile, it has only what the profile keeps.
            async neuStarten() {
                await offen.b.close();
                offen.b = await firefoxStarten(profil, downloads, finger);
            },
            async schliessen() {
                await offen.b.close();
                fs.rmSync(profil, { recursive: true, force: true });
                fs.rmSync(downloads, { recursive: true, force: true });
            },
        };
        return offen;
    }
    const argumente = [
        '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync',
        `--user-data-dir=${profil}`,
    ];
    // Chromium's sandbox needs user namespaces, which a container may not grant, and refuses
    // root; SUDKO_OHNE_SANDBOX=1 turns it off for a normal user too.
    const ohneSandbox = (process.getuid && process.getuid() === 0) ||
        process.env.SUDKO_OHNE_SANDBOX === '1';
    if (ohneSandbox) argumente.push('--no-sandbox');
    let b;
    try {
        b = await puppeteer.launch({
            executablePath: CHROMIUM, headless: true, args: argumente, userDataDir: profil,
            defaultViewport: { width: 800, height: 600, deviceScaleFactor: 1 },
        });
    } catch (e) {
        fs.rmSync(profil, { recursive: true, force: true });
        fs.rmSync(downloads, { recursive: true, force: true });
        // Said once, not with the error of every test that needed the browser.
        if (!ohneSandbox && !sandboxGemeldet && /sandbox/i.test(String(e && e.message))) {
            sandboxGemeldet = true;
            console.error('Chromium findet keine nutzbare Sandbox (ein Container ohne ' +
                'User-Namespaces?): SUDKO_OHNE_SANDBOX=1 startet es ohne.');
        }
        throw e;
    }
    return {
        b, downloads,
        async schliessen() {
            await b.close();
            fs.rmSync(profil, { recursive: true, force: true });
            fs.rmSync(downloads, { recursive: true, force: true });
        },
    };
}

// A new tab whose downloads go to `ordner`.
async function seite(b, ordner) {
    const p = await b.newPage();
    if (!FIREFOX_LAEUFT) {
        const cdp = await p.createCDPSession();
        await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: ordner });
    } else {
        // Headless Firefox reports a file input's dialog as cancelled the moment it opens,
        // before puppeteer hands over the files: that report never reaches the page.
        await p.evaluateOnNewDocument(() => {
            window.addEventListener('cancel', (e) => {
                if (e.target instanceof HTMLInputElement && e.target.type === 'file')
                    e.stopImmediatePropagation();
            }, true);
        });
    }
    p.on('pageerror', (e) => { p.seitenfehler = (p.seitenfehler || []).concat(String(e)); });
    p.anfragen = [];
    p.on('request', (r) => p.anfragen.push(r.url()));
    return p;
}

// For a test file: before its tests a server for the page in `ordner` and a browser start,
// after them both close. The returned object holds, once started, the page's `url`, the
// browser `b`, its `downloads` folder, and `seite()` for a new tab downloading there.
// Hooks of a file's top level may run side by side, so `seite()` waits for the start.
// `optionen` go to browser().
function mitBrowser(ordner, optionen = {}) {
    let s, br, gestartet;
    const starten = () => (gestartet ??= (async () => {
        s = await server(ordner);
        br = await browser(optionen);
        Object.assign(w, { url: s.url, b: br.b, downloads: br.downloads });
    })());
    const w = {
        async seite() {
            await starten();
            return seite(br.b, br.downloads);
        },
    };
    before(starten);
    after(async () => {
        if (br) await br.schliessen();
        if (s) await s.schliessen();
    });
    return w;
}

module.exports = { server, browser, seite, mitBrowser, FIREFOX_LAEUFT };
