// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page's service worker: after one visit the page starts without a network; a tab keeps
// the files of the version it started with; a version whose files do not match the build's
// hashes is not installed; a cache that lost a file says so; two copies of the page on one
// origin keep their own caches. Each test serves its own copy of the page folder.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');

const { browser, seite, server } = require('./browser.js');
const h = require('./hilfen.js');

const WEB = path.join(h.WURZEL, 'web');

let br;
const tab = async () => seite((br ??= await browser()).b, br.downloads);
test.after(async () => br && br.schliessen());

// A copy of the page folder, under `unter` of a fresh folder; removed by the returned
// function.
function kopie(...unter) {
    const wurzel = fs.mkdtempSync(path.join(os.tmpdir(), 'sudko-dienst-'));
    for (const u of unter.length ? unter : [''])
        fs.cpSync(h.SEITE, path.join(wurzel, u), { recursive: true });
    return { wurzel, weg: () => fs.rmSync(wurzel, { recursive: true, force: true }) };
}

// The page's files as the build left them in `ordner`, without the worker itself.
function seitendateien(ordner, unter = '') {
    return fs.readdirSync(path.join(ordner, unter), { withFileTypes: true }).flatMap((e) =>
        e.isDirectory() ? seitendateien(ordner, path.join(unter, e.name))
                        : [path.join(unter, e.name)]).filter((n) => n !== 'sw.js').sort();
}

// Writes the worker of `ordner` anew as the build does, for the files as they are now.
function neuerDienst(ordner) {
    const liste = [...fs.readFileSync(path.join(ordner, 'sw.js'), 'utf8')
        .matchAll(/\['([^']+)', '[0-9a-f]{64}'\]/g)].map((m) => m[1]);
    execFileSync('cmake', [`-DORDNER=${ordner}`, `-DDATEIEN=${liste.join('|')}`,
        `-DVORLAGE=${path.join(WEB, 'sw.js.in')}`, '-P', path.join(WEB, 'dienst.cmake')]);
}

// This tab's worker is active; the names of the origin's caches.
const bereit = (p) => p.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return (await caches.keys()).sort();
});

// The worker of this tab's scope looks for a new version; the state the new one reached
// ('activated', or 'redundant' when it was refused), or null without one.
const aktualisieren = (p) => p.evaluate(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    // Firefox may be done with the new worker before update() returns.
    const gefunden = new Promise((z) => r.addEventListener('updatefound', () => z(r.installing)));
    await r.update().catch(() => {});
    const neu = await Promise.race([gefunden, new Promise((z) => setTimeout(z, 3000, null))]);
    if (!neu) return null;
    return new Promise((fertig) => {
        const sehen = () => {
            if (neu.state === 'activated' || neu.state === 'redundant') fertig(neu.state);
        };
        neu.addEventListener('statechange', sehen);
        sehen();
    });
});

async function runden(p, n) {
    for (let i = 0; i < n; ++i) {
        await p.click('button.befehl[data-id="5"]');
        await h.ruhig(p);
    }
}

// The version caches (not the tabs' notes) of a scope, by their names.
const versionen = (namen, bereich) =>
    namen.filter((n) => n.startsWith(`sudko ${bereich} `) && !n.endsWith(' tabs'));

test('after one visit the page starts without a network, with the game kept', async () => {
    const k = kopie();
    const s = await server(k.wurzel);
    try {
        const p = await tab();
        await h.oeffnen(p, s.url, 1);
        const namen = await bereit(p);
        assert.equal(versionen(namen, s.url).length, 1, namen.join(' | '));
        const dateien = await p.evaluate(async (n) => (await (await caches.open(n)).keys())
            .map((a) => new URL(a.url).pathname.slice(1)).sort(), versionen(namen, s.url)[0]);
        assert.deepEqual(dateien, seitendateien(k.wurzel));
        await h.neuesSpiel(p, 'Hans Meier');
        await runden(p, 2);
        const titel = await h.titel(p);

        await s.schliessen();
        await p.reload();
        await h.bereit(p);
        assert.equal(await h.titel(p), titel);
        await runden(p, 1);
        assert.match(await h.titel(p), / 4\.Runde$/);
        await p.close();
    } finally {
        await s.schliessen();
        k.weg();
    }
});

test('a tab keeps the files of its version after an update; a new tab gets the new one', async () => {
    const k = kopie();
    const s = await server(k.wurzel);
    try {
        const alt = await tab();
        await h.oeffnen(alt, s.url, 1);
        const vorher = versionen(await bereit(alt), s.url);
        // Reloaded, the tab is the worker's.
        await alt.reload();
        await h.bereit(alt);
        // The next version changes the style sheet and the chart library.
        fs.appendFileSync(path.join(k.wurzel, 'seite.css'), '\n/* neue Fassung */\n');
        fs.appendFileSync(path.join(k.wurzel, 'chart.umd.js'), '\nwindow.chartFassung = 2;\n');
        neuerDienst(k.wurzel);
        assert.equal(await aktualisieren(alt), 'activated');
        const beide = versionen(await bereit(alt), s.url);
        assert.equal(beide.length, 2, 'the old version is kept while its tab is open');

        const neu = await tab();
        await neu.goto(`${s.url}?seed=1&sprache=de`);
        await h.bereit(neu);
        const zeigen = async (p) => {
            const css = await p.evaluate(async () => (await fetch('seite.css')).text());
            await p.bringToFront();
            await h.neuesSpiel(p, 'Hans Meier');
            await h.menue(p, 109);
            await p.waitForSelector('.fenster.verlauf canvas');
            return [/neue Fassung/.test(css), await p.evaluate(() => window.chartFassung ?? 1)];
        };
        assert.deepEqual(await zeigen(alt), [false, 1], 'the old tab, its own files');
        assert.deepEqual(await zeigen(neu), [true, 2], 'a new tab, the new version');

        // Once the old tab is gone, the next start drops its version.
        await alt.close();
        await neu.reload();
        await h.bereit(neu);
        await neu.waitForFunction(async (b, v) => {
            const namen = (await caches.keys()).filter((n) => n.startsWith(`sudko ${b} `));
            return !namen.includes(v);
        }, { timeout: 10000 }, s.url, vorher[0]);
        assert.deepEqual(versionen(await bereit(neu), s.url), beide.filter((n) => n !== vorher[0]));
        await neu.close();
    } finally {
        await s.schliessen();
        k.weg();
    }
});

test('a version whose files do not match the build is not installed; the old one stays', async () => {
    const k = kopie();
    const s = await server(k.wurzel);
    try {
        const p = await tab();
        await h.oeffnen(p, s.url, 1);
        const vorher = await bereit(p);
        // A deployment half done: the new worker is out, the style sheet it lists is not.
        const css = path.join(k.wurzel, 'seite.css');
        const alterText = fs.readFileSync(css);
        fs.appendFileSync(css, '\n/* neue Fassung */\n');
        neuerDienst(k.wurzel);
        const neuerText = fs.readFileSync(css);
        fs.writeFileSync(css, alterText);
        assert.equal(await aktualisieren(p), 'redundant');
        assert.deepEqual(versionen(await bereit(p), s.url), versionen(vorher, s.url),
            'no cache of the refused version');
        // Done, the deployment installs: the cache holds the new file, not what the
        // browser had kept of the old one.
        fs.writeFileSync(css, neuerText);
        assert.equal(await aktualisieren(p), 'activated');
        await p.reload();
        await h.bereit(p);
        const namen = versionen(await bereit(p), s.url);
        assert.equal(namen.length, 1);
        assert.notDeepEqual(namen, versionen(vorher, s.url));
        const gehalten = await p.evaluate(async (n) =>
            (await (await caches.open(n)).match('seite.css')).text(), namen[0]);
        assert.match(gehalten, /neue Fassung/);
        await p.close();
    } finally {
        await s.schliessen();
        k.weg();
    }
});

// Each file is dropped from the cache, the network gone, and the page opened again in a new
// tab, in a browser of its own, which Firefox starts again on its profile: it keeps fonts in
// memory for any tab of the same site.
for (const datei of ['sudko.wasm', 'seite.js', 'schriften/LiberationSans-Regular.woff2']) {
    test(`an offline start without ${datei} in the cache says what is missing`, async () => {
        const k = kopie();
        const s = await server(k.wurzel);
        const eigener = await browser();
        try {
            const p = await seite(eigener.b, eigener.downloads);
            await h.oeffnen(p, s.url, 1);
            const name = versionen(await bereit(p), s.url)[0];
            await p.evaluate(async (n, d) => (await caches.open(n)).delete(d), name, datei);
            await s.schliessen();
            await p.close();
            if (eigener.neuStarten) await eigener.neuStarten();
            const q = await seite(eigener.b, eigener.downloads);
            await q.goto(`${s.url}?seed=1`);
            const zeile = await q.waitForSelector('#laden[data-fehlt]', { timeout: 10000 });
            const text = await zeile.evaluate((e) => e.textContent);
            assert.match(text, new RegExp(`Es fehlen Dateien der Seite: ${datei}\\. .*einmal mit ` +
                `Netzverbindung.*files are missing: ${datei}\\. .*once while online`));
        } finally {
            await eigener.schliessen();
            await s.schliessen();
            k.weg();
        }
    });
}

test('"Verlauf" offline without its chart library says what is missing', async () => {
    const k = kopie();
    const s = await server(k.wurzel);
    try {
        const p = await tab();
        await h.oeffnen(p, s.url, 1);
        const name = versionen(await bereit(p), s.url)[0];
        await p.evaluate(async (n) => (await caches.open(n)).delete('chart.umd.js'), name);
        await s.schliessen();
        await p.reload();
        await h.bereit(p);
        await h.neuesSpiel(p, 'Hans Meier');
        await h.menue(p, 109);
        const m = await h.meldung(p);
        assert.match(m.text, /^Es fehlen Dateien der Seite: chart\.umd\.js\. /);
        assert.equal(await p.$('.fenster.verlauf'), null);
        await p.close();
    } finally {
        await s.schliessen();
        k.weg();
    }
});

test('two copies of the page on one origin keep their own caches', async () => {
    const k = kopie('a', 'b');
    const s = await server(k.wurzel);
    try {
        const a = await tab();
        // Caches of the old naming, one for each copy: a's worker drops a's alone.
        await a.goto(`${s.url}a/ende.html`);
        await a.evaluate(async () => {
            for (const [name, u] of [['sudko-00000000000000aa', 'a'], ['sudko-00000000000000bb', 'b']])
                await (await caches.open(name)).put(`/${u}/index.html`, new Response('alt'));
        });
        await h.oeffnen(a, `${s.url}a/`, 1);
        await bereit(a);
        await a.waitForFunction(async () => !(await caches.has('sudko-00000000000000aa')),
                                { timeout: 10000 });
        assert.ok(await a.evaluate(() => caches.has('sudko-00000000000000bb')));
        const b = await tab();
        await h.oeffnen(b, `${s.url}b/`, 2);
        const namen = await bereit(b);
        for (const u of ['a/', 'b/'])
            assert.equal(versionen(namen, s.url + u).length, 1, `${u}: ${namen.join(' | ')}`);
        // A new version of b replaces b's cache alone.
        fs.appendFileSync(path.join(k.wurzel, 'b', 'seite.css'), '\n/* neue Fassung */\n');
        neuerDienst(path.join(k.wurzel, 'b'));
        await b.close();
        const b2 = await tab();
        await b2.goto(`${s.url}b/?seed=2&sprache=de`);
        await h.bereit(b2);
        assert.equal(await aktualisieren(b2), 'activated');
        assert.deepEqual(versionen(await bereit(b2), `${s.url}a/`), versionen(namen, `${s.url}a/`));
        // Without a network, both start.
        await s.schliessen();
        for (const p of [a, b2]) {
            await p.bringToFront();
            await p.reload();
            await h.bereit(p);
            await p.close();
        }
    } finally {
        await s.schliessen();
        k.weg();
    }
});
