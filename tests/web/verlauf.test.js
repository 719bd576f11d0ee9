// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The history window: its two charts hold the rows the runner prints for the same game,
// and they follow the game.
'use strict';

const assert = require('node:assert/strict');
const { before, test } = require('node:test');

const { mitBrowser } = require('./browser.js');
const h = require('./hilfen.js');

const w = mitBrowser(h.SEITE);
let p;

before(async () => {
    p = await w.seite();
    // Room for the history window beside the main window.
    await p.setViewport({ width: 1400, height: 900 });
    await h.oeffnen(p, w.url, 1);
});

// Both charts' series (label, line width, points with the texts they show under the
// pointer) and their y axes (range and the marks' texts as drawn).
async function diagramme() {
    await p.waitForSelector('.verlauf canvas[data-art="anteil"]');
    return p.evaluate(() => Object.fromEntries(['wert', 'anteil'].map((art) => {
        const d = Chart.getChart(document.querySelector(`.verlauf canvas[data-art="${art}"]`));
        const hinweis = (c, i) => Module.ccall('sudko_verlauf_hinweis', 'string',
            ['number', 'number', 'number'], [art === 'wert' ? 1 : 0, c, i]);
        const y = d.scales.y;
        return [art, {
            reihen: d.data.datasets.map((ds, c) => ({
                label: ds.label, breite: ds.borderWidth,
                punkte: ds.data.map((q, i) => [q.x, q.y, hinweis(c, i)]),
            })),
            y: { min: y.min, max: y.max, marken: y.ticks.map((t) => t.label) },
        }];
    })));
}

async function runden(n) {
    for (let i = 0; i < n; ++i) {
        await p.click('button.befehl[data-id="5"]');
        await h.ruhig(p);
    }
}

test('no history before a game: "Verlauf" is grayed and opens nothing', async () => {
    assert.ok(await p.$eval('.menuekopf[data-id="109"]', (e) => e.classList.contains('grau')));
    // It looks grayed, unlike "Statistik" beside it, also under the pointer.
    const farbe = (id) => p.$eval(`.menuekopf[data-id="${id}"]`, (e) => getComputedStyle(e).color);
    assert.equal(await farbe(109), 'rgb(128, 128, 128)');
    assert.equal(await p.$eval('.menuekopf:has(.menuepunkt[data-id="106"])',
                               (e) => getComputedStyle(e).color), 'rgb(0, 0, 0)');
    await p.hover('.menuekopf[data-id="109"]');
    assert.equal(await farbe(109), 'rgb(128, 128, 128)');
    await h.menue(p, 109);
    await h.warte(200);
    assert.equal(await p.$('.verlauf'), null);
});

test('the charts hold the rows of the runner\'s history, the player\'s line stronger',
    async () => {
        const sim = h.simSpielen(1, ['neu Hans Meier', 'weiter 3', 'verlauf', 'statistik']);
        const zeilen = sim.ausgabe.split('\n').filter((z) => z.startsWith('Verlauf: '))
            .map((z) => z.slice(9).split(' ').map(Number));
        const statistik = sim.ausgabe.split('\n').find((z) => z.startsWith('Dialog 8 '));
        const namen = statistik.slice(statistik.indexOf('[') + 1, statistik.lastIndexOf(']'))
            .split('; ').map((z) => z.slice(0, 17).trimEnd());
        assert.equal(zeilen.length, 4);

        await h.neuesSpiel(p, 'Hans Meier');
        await runden(3);
        await h.menue(p, 109);
        const d = await diagramme();

        assert.equal(d.wert.reihen.length, 10);
        assert.equal(d.anteil.reihen.length, 11);
        let hoechster = 0;
        for (let c = 0; c < 10; ++c) {
            const w = d.wert.reihen[c], a = d.anteil.reihen[c];
            assert.equal(w.label, namen[c]);
            assert.equal(a.label, namen[c]);
            assert.equal(w.breite, c === 0 ? 3.5 : 1.5, namen[c]); // seed 1: the human is 0
            assert.deepEqual(w.punkte, zeilen.map((z) =>
                [z[0], z[3 + 3 * c], `Runde ${z[0]}\n${namen[c]}: ${z[3 + 3 * c]} Taler`]));
            assert.deepEqual(a.punkte.map((q) => q[0]), zeilen.map((z) => z[0]));
            a.punkte.forEach((q, i) => {
                const soll = zeilen[i][1 + 3 * c] / 114000 * 100;
                hoechster = Math.max(hoechster, soll);
                assert.ok(Math.abs(q[1] - soll) < 1e-4, `${namen[c]} round ${q[0]}: ${q[1]}`);
                // One decimal after a point, as the game prints its numbers.
                assert.equal(q[2], `Runde ${q[0]}\n${namen[c]}: ${soll.toFixed(1)} %`);
            });
        }
        // The value axis in the game's notation, no thousands separator.
        assert.ok(d.wert.y.marken.includes('20000'), d.wert.y.marken.join(' '));
        // The share axis follows the data: a few percent fill it, at least ten.
        assert.equal(d.anteil.y.min, 0);
        assert.ok(d.anteil.y.max >= hoechster && d.anteil.y.max <= Math.max(10, 1.5 * hoechster),
                  `${d.anteil.y.max} for ${hoechster}`);
        // Hovering the player's last value shows its round, owner and value.
        const punkt = await p.evaluate(() => {
            const c = document.querySelector('.verlauf canvas[data-art="wert"]');
            const e = Chart.getChart(c).getDatasetMeta(0).data.at(-1);
            const r = c.getBoundingClientRect(), s = r.width / c.offsetWidth;
            return { x: r.left + e.x * s, y: r.top + e.y * s };
        });
        await p.mouse.move(punkt.x, punkt.y);
        const hinweis = await p.waitForFunction(() => {
            const t = Chart.getChart(document.querySelector('.verlauf canvas[data-art="wert"]'))
                .tooltip;
            return t.opacity > 0 && t.title &&
                { titel: t.title, zeilen: t.body.flatMap((b) => b.lines) };
        }, { timeout: 5000 });
        const letzte = zeilen.at(-1);
        assert.deepEqual((await hinweis.jsonValue()).titel, [`Runde ${letzte[0]}`]);
        assert.ok((await hinweis.jsonValue()).zeilen.includes(`${namen[0]}: ${letzte[3]} Taler`));

        // Far below 60 %: the victory line is named as lying above the chart.
        const sieg = d.anteil.reihen[10];
        assert.equal(sieg.label, 'Sieg (60 %, oberhalb)');
        assert.deepEqual(sieg.punkte, []);
    });

test('the window follows the game: a round adds a row, a new game starts again', async () => {
    await runden(1);
    let d = await diagramme();
    assert.deepEqual(d.wert.reihen[0].punkte.map((q) => q[0]), [1, 2, 3, 4, 5]);
    await h.menue(p, 101);
    await h.meldung(p, 'nichtSpeichern');
    await h.dialog(p, 1);
    await p.keyboard.press('Enter');
    await h.meldung(p);
    await h.ruhig(p);
    d = await diagramme();
    assert.deepEqual(d.wert.reihen[0].punkte.map((q) => q[0]), [1]);
    // A line of one point shows its point: with every other line hidden, pixels around its
    // middle (which is a corner of the chart's area here) are mostly of the company's colour,
    // the grid's lines showing through at the edges.
    const farben = await p.evaluate(() => {
        const d = Chart.getChart(document.querySelector('.verlauf canvas[data-art="wert"]'));
        const ctx = d.canvas.getContext('2d'), pixel = d.currentDevicePixelRatio;
        const nahe = (bild, i, farbe) => bild[i + 3] >= 128 && [0, 1, 2].every(
            (k) => Math.abs(bild[i + k] - parseInt(farbe.slice(1 + 2 * k, 3 + 2 * k), 16)) <= 24);
        const aus = [];
        for (let c = 0; c < 10; ++c) {
            for (let k = 0; k < 10; ++k) d.setDatasetVisibility(k, k === c);
            d.update('none');
            const e = d.getDatasetMeta(c).data[0], soll = d.data.datasets[c].borderColor;
            const r = Math.ceil(4 * pixel);
            const bild = ctx.getImageData(Math.round(e.x * pixel) - r, Math.round(e.y * pixel) - r,
                                          2 * r + 1, 2 * r + 1).data;
            let gefunden = 0;
            for (let i = 0; i < bild.length; i += 4)
                if (nahe(bild, i, soll)) ++gefunden;
            aus.push([soll, gefunden]);
        }
        for (let k = 0; k < 10; ++k) d.setDatasetVisibility(k, true);
        d.update('none');
        return aus;
    });
    for (const [farbe, pixel] of farben) assert.ok(pixel >= 1, `${farbe}: ${pixel} pixels`);
    await p.click('.verlauf .schliessen');
    assert.equal(await p.$('.verlauf'), null);
});

test('the window stands beside the main window and Escape closes it', async () => {
    await h.menue(p, 109);
    await p.waitForSelector('.verlauf canvas[data-art="anteil"]');
    const [haupt, fenster] = await p.evaluate(() => [
        document.getElementById('hauptfenster').getBoundingClientRect().toJSON(),
        document.querySelector('.verlauf').getBoundingClientRect().toJSON()]);
    assert.equal(Math.round(fenster.left), Math.round(haupt.right) + 12);
    assert.equal(Math.round(fenster.top), Math.round(haupt.top));
    await p.focus('.verlauf');
    await p.keyboard.press('Escape');
    await p.waitForSelector('.verlauf', { hidden: true });
    assert.equal(await p.$('.verlauf'), null);
});

// What the window shows: each line's points, the table's head and every row's texts (a long
// value's cell is named by its text, which it shows while its row is in view).
const gezeigt = () => p.evaluate(() => ({
    linien: [...document.querySelectorAll('.verlauf canvas')].map((c) => Chart.getChart(c).data
        .datasets.map((ds) => ds.data.map((q) => [q.x, q.y]))),
    spalten: [...document.querySelectorAll('.verlauf canvas')]
        .map((c) => Math.ceil(Chart.getChart(c).chartArea.width)),
    kopf: [...document.querySelectorAll('.verlauf [role="columnheader"]')].map((e) => e.textContent),
    zeilen: [...document.querySelectorAll('.verlauf .rumpf [role="row"]')]
        .map((z) => [...z.children].map((e) => e.getAttribute('aria-label') || e.textContent)),
}));

test('a full history drops its oldest row for a new one, as the window opened anew shows it',
    async () => {
        // A game in round 1200 with the most rows a history keeps, the last three of them
        // values of thousands of digits.
        await p.evaluate(async () => {
            const befehl = (id) => SudkoSeite.ablauf('sudko_befehl', [id]);
            SudkoSeite.dateiSpeichern = async () => 'basis.SKO';
            await befehl(104);
            const basis = FS.readFile('/spiele/basis.SKO', { encoding: 'utf8' });
            const spiel = '1200' + basis.slice(basis.indexOf('\n'), basis.indexOf('Verlauf\n'));
            const gross = (((1n << 64n) - 1n) << (16383n - 63n)).toString();
            const zeilen = [];
            for (let i = 0; i < 1200; ++i) {
                const w = [];
                for (let c = 0; c < 10; ++c) {
                    const wert = i < 1197 ? String(100000 + i * 37 * (c + 1))
                                          : `${(i + c) % 2 ? '-' : ''}${gross}`;
                    w.push(`${100 + ((i * 7 + c * 13) % 50)} 1000 ${wert}`);
                }
                zeilen.push(`${i + 1} ${w.join(' ')}`);
            }
            FS.writeFile('/spiele/voll.SKO', `${spiel}Verlauf\n${zeilen.join('\n')}\n`);
            SudkoSeite.dateiOeffnen = async () => '/spiele/voll.SKO';
            await befehl(102);
        });
        assert.match(await h.titel(p), / 1200\.Runde$/);
        await h.menue(p, 109);
        await p.waitForSelector('.verlauf [role="row"] [role="cell"]');
        let v = await gezeigt();
        assert.equal(v.zeilen.length, 1200);
        assert.equal(v.zeilen[0][0], '1');
        await p.click('button.befehl[data-id="5"]');
        await h.ruhig(p);
        v = await gezeigt();
        assert.equal(v.zeilen.length, 1200);
        assert.deepEqual([v.zeilen[0][0], v.zeilen.at(-1)[0]], ['2', '1201']);
        assert.match(v.zeilen.at(-2)[1], /^-?\d{4933} Taler$/);
        // A line of 1200 rows in a chart narrower than that draws the points the module
        // chooses for its pixel columns: the first and the last row among them, each a row's.
        for (const [art, linien] of v.linien.entries()) {
            assert.deepEqual(linien.slice(0, 10).map((l) => [l[0][0], l.at(-1)[0]]),
                             Array(10).fill([2, 1201]));
            for (const l of linien.slice(0, 10)) {
                assert.ok(l.length <= 4 * v.spalten[art], `${l.length} points`);
                assert.ok(l.every((q, i) => i === 0 || q[0] > l[i - 1][0]));
            }
        }
        // The rows in view show their long values, and they fit their columns.
        await p.waitForFunction(() => [...document.querySelectorAll('.verlauf .rumpf .lang')]
            .slice(-20).every((e) => e.textContent === e.getAttribute('aria-label')));
        const abgeschnitten = await p.$$eval('.verlauf .rumpf [role="row"]', (zs) => zs.slice(-5)
            .flatMap((z) => [...z.children]).filter((e) => e.scrollWidth > e.clientWidth)
            .map((e) => e.textContent.slice(0, 20)));
        assert.deepEqual(abgeschnitten, []);
        // The window opened anew reads the whole history: it shows the same.
        await p.click('.verlauf .schliessen');
        await h.menue(p, 109);
        await p.waitForSelector('.verlauf [role="row"] [role="cell"]');
        assert.deepEqual(await gezeigt(), v);
        await p.click('.verlauf .schliessen');
    });
