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
                label: ds.label, breite: ds.borderWidth, radius: ds.pointRadius,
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
    assert.equal(await farbe(106), 'rgb(0, 0, 0)');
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
    await h.dialog(p, 1);
    await p.keyboard.press('Enter');
    await h.meldung(p);
    await h.ruhig(p);
    d = await diagramme();
    assert.deepEqual(d.wert.reihen[0].punkte.map((q) => q[0]), [1]);
    // A line of one point shows its point.
    assert.ok(d.wert.reihen.slice(0, 10).every((r) => r.radius > 0));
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
