// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The web server of scripts/web.sh: it answers on both loopback addresses and says so, and a
// port taken on either of them is reported, not half served. No browser: run once, in the
// Chromium pass.
'use strict';

const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');

const { FIREFOX_LAEUFT } = require('./browser.js');
const h = require('./hilfen.js');

const SERVER = path.join(h.WURZEL, 'scripts', 'webserver.py');

// A port free on both loopback addresses.
async function freierPort() {
    for (;;) {
        const v4 = net.createServer();
        await new Promise((z) => v4.listen(0, '127.0.0.1', z));
        const port = v4.address().port;
        const v6 = net.createServer();
        const frei = await new Promise((z) => {
            v6.once('error', () => z(false));
            v6.listen(port, '::1', () => z(true));
        });
        await new Promise((z) => v4.close(z));
        if (frei) await new Promise((z) => v6.close(z));
        if (frei) return port;
    }
}

// Starts the server; resolves with its first line on stdout, or its exit and stderr.
function starten(port, ordner) {
    const kind = spawn('python3', [SERVER, String(port), ordner]);
    const zu = new Promise((z) => kind.on('exit', z));
    let aus = '', fehler = '';
    const ergebnis = new Promise((fertig) => {
        kind.stdout.on('data', (d) => {
            aus += d;
            if (aus.includes('\n')) fertig({ zeile: aus.split('\n')[0] });
        });
        kind.stderr.on('data', (d) => { fehler += d; });
        kind.on('exit', (status) => fertig({ status, fehler }));
    });
    // Ends it and waits until its ports are free.
    const beenden = () => {
        kind.kill();
        return zu;
    };
    return { ergebnis, beenden };
}

const holen = (url) => new Promise((fertig, fehler) => {
    http.get(url, (a) => {
        let text = '';
        a.on('data', (d) => { text += d; });
        a.on('end', () => fertig(text));
    }).on('error', fehler);
});

test('web.sh\'s server answers on 127.0.0.1 and ::1, and a taken port is said',
    { skip: FIREFOX_LAEUFT && 'no browser in it: run in the Chromium pass' }, async () => {
        const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'sudko-webserver-'));
        fs.writeFileSync(path.join(ordner, 'index.html'), 'SUDKO!\n');
        const port = await freierPort();
        const s = starten(port, ordner);
        try {
            const { zeile } = await s.ergebnis;
            assert.equal(zeile, `SUDKO! läuft auf http://localhost:${port}/ (antwortet auf ` +
                `http://127.0.0.1:${port}/ und http://[::1]:${port}/; Beenden mit Strg+C)`);
            for (const url of [`http://127.0.0.1:${port}/`, `http://[::1]:${port}/`])
                assert.equal(await holen(url), 'SUDKO!\n', url);
            // A second one on the same port, on either address taken.
            const zweiter = await starten(port, ordner).ergebnis;
            assert.equal(zweiter.status, 1);
            assert.match(zweiter.fehler, new RegExp(`^Port ${port} ist belegt \\(auf 127\\.0\\.0\\.1\\)`));
        } finally {
            await s.beenden();
            fs.rmSync(ordner, { recursive: true, force: true });
        }
        // Taken on ::1 alone.
        const belegt = net.createServer();
        await new Promise((z) => belegt.listen(port, '::1', z));
        try {
            const r = await starten(port, ordner).ergebnis;
            assert.equal(r.status, 1);
            assert.match(r.fehler, new RegExp(`^Port ${port} ist belegt \\(auf ::1\\)`));
        } finally {
            await new Promise((z) => belegt.close(z));
        }
    });
