// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The WebAssembly runner's files on the real file system: a save killed at any moment
// leaves the old file or the new one, never a mixed one, and the next save in the folder
// removes the temporary files a kill left; a new file gets the mode the process's
// file-creation mask allows, as natively.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const h = require('./hilfen.js');

const warte = (ms) => new Promise((r) => setTimeout(r, ms));
const zwischen = (ordner) => fs.readdirSync(ordner).filter((n) => /^\.sudko-[0-9A-Za-z]{6}$/.test(n));

test('a killed save leaves the old or the new file, and the next save no temporary one', async () => {
    const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'sudko-kill-'));
    try {
        // A game with a history of 1200 rows of the largest values: some 59 MB a save.
        const g = (((1n << 64n) - 1n) << (16383n - 63n)).toString();
        fs.writeFileSync(path.join(ordner, 'a.script'), 'neu Hans\nspeichernals basis.SKO\n');
        execFileSync(process.execPath, [h.SIM, '--seed', '1', 'a.script'], { cwd: ordner });
        const basis = fs.readFileSync(path.join(ordner, 'basis.SKO'), 'latin1');
        const zeilen = [];
        for (let i = 0; i < 1200; ++i)
            zeilen.push('1 ' + Array.from({ length: 10 }, () => `100 1000 ${g}`).join(' '));
        const gross = basis.slice(0, basis.indexOf('Verlauf\n')) + 'Verlauf\n' + zeilen.join('\n') + '\n';
        fs.writeFileSync(path.join(ordner, 'spiel.SKO'), gross, 'latin1');
        // The file a whole save writes: the loaded game, its log after it.
        fs.writeFileSync(path.join(ordner, 'n.script'), 'laden spiel.SKO\nspeichernals neu.SKO\n');
        execFileSync(process.execPath, [h.SIM, '--seed', '1', 'n.script'], { cwd: ordner });
        const neu = fs.readFileSync(path.join(ordner, 'neu.SKO'), 'latin1');
        assert.ok(neu.startsWith(gross) && neu.length < gross.length + 100000);
        fs.writeFileSync(path.join(ordner, 'b.script'),
            'laden spiel.SKO\n' + 'speichern\n'.repeat(50));
        let uebrig = 0;
        for (let runde = 0; runde < 6; ++runde) {
            const kind = spawn(process.execPath, [h.SIM, '--seed', '1', 'b.script'],
                               { cwd: ordner, stdio: 'ignore' });
            await warte(600 + 150 * runde);
            kind.kill('SIGKILL');
            await new Promise((r) => kind.on('exit', r));
            // Every save writes the loaded game back, and the file loaded from that writes
            // the same again: the file is the old one or the new one.
            const jetzt = fs.readFileSync(path.join(ordner, 'spiel.SKO'), 'latin1');
            assert.ok(jetzt === gross || jetzt === neu, `round ${runde}: the file is no longer whole`);
            uebrig = Math.max(uebrig, zwischen(ordner).length);
        }
        console.log(`temporary files left by the kills: up to ${uebrig}`);
        // Those a kill left are a minute old for the next save, which removes them.
        const alt = new Date(Date.now() - 120000);
        for (const n of zwischen(ordner)) fs.utimesSync(path.join(ordner, n), alt, alt);
        fs.writeFileSync(path.join(ordner, 'c.script'), 'laden basis.SKO\nspeichern\n');
        execFileSync(process.execPath, [h.SIM, '--seed', '1', 'c.script'], { cwd: ordner });
        assert.deepEqual(zwischen(ordner), []);
    } finally {
        fs.rmSync(ordner, { recursive: true, force: true });
    }
});

// The clean-up takes only the temporary files of the user the runner runs as: under Node
// that is the process's user, not the 0 that Emscripten's C library answers. Run as root,
// the runner plays once more as another user, in a folder of that user's.
test('the next save removes the stale temporary files of its own user only', () => {
    const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'sudko-eigen-'));
    const NIEMAND = 65534;
    const alt = new Date(Date.now() - 120000);
    const liegenLassen = (name, nutzer) => {
        const p = path.join(ordner, name);
        fs.writeFileSync(p, 'x');
        if (nutzer !== undefined) fs.chownSync(p, nutzer, nutzer);
        fs.utimesSync(p, alt, alt);
    };
    const spielen = (name, sim, optionen = {}) => {
        fs.writeFileSync(path.join(ordner, name + '.script'), `neu Hans\nspeichernals ${name}\n`);
        execFileSync(process.execPath, [sim, '--seed', '1', name + '.script'],
                     { cwd: ordner, ...optionen });
        assert.ok(fs.existsSync(path.join(ordner, name + '.SKO')), name);
    };
    try {
        const root = process.getuid() === 0;
        liegenLassen('.sudko-eigen1');
        if (root) liegenLassen('.sudko-fremd1', NIEMAND);
        spielen('a', h.SIM);
        assert.deepEqual(zwischen(ordner), root ? ['.sudko-fremd1'] : []);
        if (!root) return;

        fs.copyFileSync(h.SIM, path.join(ordner, 'sudko-sim.js'));
        fs.chownSync(ordner, NIEMAND, NIEMAND);
        liegenLassen('.sudko-eigen2', NIEMAND);
        liegenLassen('.sudko-fremd2', 0);
        spielen('b', 'sudko-sim.js', { uid: NIEMAND, gid: NIEMAND });
        assert.deepEqual(zwischen(ordner), ['.sudko-fremd2']);
    } finally {
        fs.rmSync(ordner, { recursive: true, force: true });
    }
});

test('a new save gets the mode the file-creation mask allows', () => {
    const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'sudko-maske-'));
    const vorher = process.umask();
    try {
        fs.writeFileSync(path.join(ordner, 'a.script'), 'neu Hans\nspeichernals a.SKO\n');
        for (const [maske, modus] of [[0o077, 0o600], [0o022, 0o644], [0o002, 0o664]]) {
            process.umask(maske);
            fs.rmSync(path.join(ordner, 'a.SKO'), { force: true });
            execFileSync(process.execPath, [h.SIM, '--seed', '1', 'a.script'], { cwd: ordner });
            assert.equal(fs.statSync(path.join(ordner, 'a.SKO')).mode & 0o777, modus,
                         maske.toString(8));
        }
    } finally {
        process.umask(vorher);
        fs.rmSync(ordner, { recursive: true, force: true });
    }
});
