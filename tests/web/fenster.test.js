// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page's window: keys, mouse and touch on the map, the menu from the keyboard,
// questions, the dialogs' layout from the templates, the sharp map, manual and end.
'use strict';

const assert = require('node:assert/strict');
const { before, describe, test } = require('node:test');

const { FIREFOX_LAEUFT, mitBrowser } = require('./browser.js');
const h = require('./hilfen.js');

const w = mitBrowser(h.SEITE);

const stadtImTitel = async (p) => (await h.titel(p)).replace(/^.* in (.*), \d+\.Runde$/, '$1');

describe('a game in progress', () => {
    let p;
    before(async () => {
        p = await w.seite();
        await h.oeffnen(p, w.url, 1);
        await h.neuesSpiel(p, 'Hans Meier');
    });

    test('keys select cities as the desktop program does', async () => {
        // Each key, pressed after the ones before it, and the city selected then.
        const faelle = [
            [['F6'], 'Thomsdorf'],
            [['F6'], 'Fotzingfors'],
            [['Shift', 'F6'], 'Thomsdorf'],
            [['Shift', 'F6'], 'Lügstein'],
            [['Shift', 'F6'], "Kha'Sar"], // backwards from city 0 wraps to city 9
            [['4'], 'Breitburg'],
            [['0'], 'Lügstein'],
        ];
        for (const [tasten, stadt] of faelle) {
            for (const t of tasten.slice(0, -1)) await p.keyboard.down(t);
            await p.keyboard.press(tasten.at(-1));
            for (const t of tasten.slice(0, -1).reverse()) await p.keyboard.up(t);
            await h.ruhig(p);
            assert.equal(await stadtImTitel(p), stadt, tasten.join('+'));
        }
    });

    test('the city window: right click, Shift+F10, Escape and Enter', async () => {
        // Right click on Breitburg's square (320..330, 45..55).
        await klickInClient(p, 325, 50, 'right');
        await h.dialog(p, 2);
        assert.equal(await dialogTitel(p), 'Breitburg');
        await p.keyboard.press('Escape');
        await h.ruhig(p);
        assert.equal(await p.$('.vorlage'), null, 'Escape shows no sales figures');
        assert.equal(await stadtImTitel(p), 'Breitburg');

        await p.keyboard.press('7');
        await h.ruhig(p);
        await p.keyboard.down('Shift');
        await p.keyboard.press('F10');
        await p.keyboard.up('Shift');
        await h.dialog(p, 2);
        assert.equal(await dialogTitel(p), 'Wolfsburg');
        await p.keyboard.press('Enter');
        await h.dialog(p, 3);
        await p.keyboard.press('Enter');
        await h.ruhig(p);
        assert.equal(await p.$('.vorlage'), null);
    });

    test('a question with Ja and Nein, answered by mnemonic and by Escape', async () => {
        await p.keyboard.press('0');
        await h.ruhig(p);
        for (const taste of ['n', 'Escape']) {
            await p.click('button.befehl[data-id="3"]');
            const m = await p.waitForSelector('.meldung');
            const knoepfe = await m.$$eval('button', (bs) => bs.map((b) => b.textContent));
            assert.deepEqual(knoepfe, ['Ja', 'Nein']);
            assert.equal(await m.$eval('.meldungstext', (e) => e.textContent),
                'Möchten Sie für  5125 Taler ein Lagerhaus errichten ?');
            assert.match(await m.$eval('.symbol', (e) => e.className), /frage/);
            await p.keyboard.press(taste);
            await h.ruhig(p);
        }
        // Both answers were No: the question comes again, the warehouse was not built.
        await p.click('button.befehl[data-id="3"]');
        await h.meldung(p, 'ja');
        await h.ruhig(p);
        await p.click('button.befehl[data-id="3"]');
        const m = await h.meldung(p);
        assert.notEqual(m.text, 'Möchten Sie für  5125 Taler ein Lagerhaus errichten ?');
    });

    test('the menu from the keyboard: Alt+mnemonic, F10 and the arrows', async () => {
        await p.keyboard.down('Alt');
        await p.keyboard.press('h');
        await p.keyboard.up('Alt');
        await p.keyboard.press('o');
        await h.dialog(p, 9);
        assert.equal(await dialogTitel(p), 'Info über SUDKO!');
        await p.keyboard.press('Enter');
        await h.ruhig(p);

        // F10 opens "Spiel"; right goes to "Statistik", which Enter chooses.
        await p.keyboard.press('F10');
        await p.keyboard.press('ArrowRight');
        await p.keyboard.press('Enter');
        await h.dialog(p, 8);
        await p.keyboard.press('Escape');
        await h.ruhig(p);

        // Escape in the name dialog cancels: the game goes on as it was.
        const vorher = await h.titel(p);
        await p.keyboard.down('Alt');
        await p.keyboard.press('s');
        await p.keyboard.up('Alt');
        await p.keyboard.press('n');
        await h.ohneSpeichern(p);
        await h.dialog(p, 1);
        await p.keyboard.press('Escape');
        await h.ruhig(p);
        assert.equal(await h.titel(p), vorher);
    });

    test('Tab goes through the command buttons row by row', async () => {
        await p.focus('button.befehl[data-id="1"]');
        const folge = [];
        for (let i = 0; i < 7; ++i) {
            await p.keyboard.press('Tab');
            folge.push(await p.evaluate(() => document.activeElement.dataset.id));
        }
        assert.deepEqual(folge, ['3', '4', '7', '2', '6', '8', '5']);
    });
});

async function klickInClient(p, x, y, knopf = 'left') {
    const [px, py] = await h.imClient(p, x, y);
    await p.mouse.click(px, py, { button: knopf });
}

const dialogTitel = (p) => p.$eval('.vorlage .fenstertitel', (e) => e.textContent);

test('touch: a tap selects a city, a long press opens its window', async () => {
    const p = await w.seite();
    // A touch screen that holds the window at one and a half its size keeps it.
    await p.setViewport({ width: 1000, height: 700, hasTouch: true, isMobile: false });
    await h.oeffnen(p, w.url, 1);
    assert.ok(!(await p.$eval('body', (b) => b.classList.contains('finger'))));
    await h.neuesSpiel(p, 'Hans Meier');
    // Seewehr's square is 145..153 x 25..33.
    await p.touchscreen.tap(...(await h.imClient(p, 149, 29)));
    await h.ruhig(p);
    assert.equal(await stadtImTitel(p), 'Seewehr');
    assert.equal(await p.$('.vorlage'), null);
    // Melkerstiege's square is 512..518 x 77..83.
    await p.touchscreen.touchStart(...(await h.imClient(p, 515, 80)));
    await h.warte(700);
    await p.touchscreen.touchEnd();
    await h.dialog(p, 2);
    assert.equal(await dialogTitel(p), 'Melkerstiege');
    await p.keyboard.press('Escape');
    await p.close();
});

test('mouse: left click selects, right click on the sea opens the selected city', async () => {
    const p = await w.seite();
    await h.oeffnen(p, w.url, 1);
    await h.neuesSpiel(p, 'Hans Meier');
    await klickInClient(p, 344, 150); // Kha'Sar
    await h.ruhig(p);
    assert.equal(await stadtImTitel(p), "Kha'Sar");
    await klickInClient(p, 20, 260, 'right'); // open sea
    await h.dialog(p, 2);
    assert.equal(await dialogTitel(p), "Kha'Sar");
    await p.keyboard.press('Escape');
    await p.close();
});

// The size in pixels of each template's client area in the desktop program, which converts
// dialog units with the same fonts (measured from its Dialogeinheiten offscreen).
const DESKTOP_GROESSE = {
    1: [191, 123], 2: [362, 207], 3: [371, 188], 4: [291, 155], 5: [291, 207],
    6: [291, 179], 7: [291, 179], 8: [387, 173], 9: [222, 134], 10: [291, 168],
};

// Firefox rounds the fonts' ascent and descent up where Chromium and the desktop round them to
// the nearest pixel, so its dialog units come out a pixel taller: open until the page takes
// the fonts' height from the front-end core.
test("every template dialog: the desktop's size, controls inside, the template fonts",
    { todo: FIREFOX_LAEUFT && 'Firefox measures the font a pixel taller' }, async () => {
    const p = await w.seite();
    await h.oeffnen(p, w.url, 1);
    for (let id = 1; id <= 10; ++id) {
        const fertig = p.evaluate((n) => { window.zu = SudkoSeite.dialog(n, [], ''); }, id);
        await fertig;
        const d = await h.dialog(p, id);
        const befund = await d.evaluate((f) => {
            const inhalt = f.querySelector('.inhalt');
            const r = inhalt.getBoundingClientRect();
            const draussen = [...inhalt.children].filter((c) => {
                const q = c.getBoundingClientRect();
                return q.left < r.left || q.top < r.top || q.right > r.right + 0.5 ||
                       q.bottom > r.bottom + 0.5;
            }).map((c) => c.dataset.id || c.textContent);
            const stil = getComputedStyle(inhalt);
            return { draussen, familie: stil.fontFamily, groesse: stil.fontSize,
                     flaeche: [inhalt.offsetWidth, inhalt.offsetHeight] };
        });
        assert.deepEqual(befund.flaeche, DESKTOP_GROESSE[id], `dialog ${id}`);
        assert.deepEqual(befund.draussen, [], `dialog ${id}`);
        // Template 8 asks for a fixed-pitch font; "MS Sans Serif" has no size below 8 points.
        assert.match(befund.familie, id === 8 ? /Liberation Mono/ : /Liberation Sans/);
        assert.equal(befund.groesse, '11px', `dialog ${id}`);
        await p.keyboard.press('Escape');
        assert.equal(await p.evaluate(() => window.zu), 2, `dialog ${id} cancelled`);
    }
    assert.ok(await p.evaluate(() => document.fonts.check('11px "Liberation Sans"') &&
                                     document.fonts.check('11px "Liberation Mono"')));
    await p.close();
});

test('the map in device pixels: whole squares at ratio 2, no blur at 1.5', async () => {
    const bilder = {};
    for (const faktor of [1, 2, 1.5]) {
        const p = await w.seite();
        // A viewport just larger than the window: the window is shown at its own size.
        await p.setViewport({ width: 600, height: 380, deviceScaleFactor: faktor });
        await h.oeffnen(p, w.url, 1);
        // The pixels pass as a base64 string, which any browser hands over quickly.
        const bild = await p.$eval('#karte', (c) => {
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let text = '';
            for (let i = 0; i < d.length; i += 8192)
                text += String.fromCharCode.apply(null, d.subarray(i, i + 8192));
            return { breite: c.width, hoehe: c.height, punkte: btoa(text) };
        });
        bilder[faktor] = { ...bild, punkte: Buffer.from(bild.punkte, 'base64') };
        await p.close();
    }
    assert.deepEqual([bilder[1].breite, bilder[1].hoehe], [550, 270]);
    assert.deepEqual([bilder[2].breite, bilder[2].hoehe], [1100, 540]);
    // Every map pixel is a 2 x 2 square of its own colour: nothing blended.
    const farbe = (b, x, y) => b.punkte.readUInt32BE((y * b.breite + x) * 4);
    let abweichend = 0;
    for (let y = 0; y < 270; ++y)
        for (let x = 0; x < 550; ++x) {
            const soll = farbe(bilder[1], x, y);
            for (const [dx, dy] of [[0, 0], [1, 0], [0, 1], [1, 1]])
                if (farbe(bilder[2], 2 * x + dx, 2 * y + dy) !== soll) ++abweichend;
        }
    assert.equal(abweichend, 0);
    // The checkerboard sea: neighbouring pixels differ, so a blur would have been seen.
    assert.notEqual(farbe(bilder[1], 0, 0), farbe(bilder[1], 1, 0));
    // At 1.5 two map pixels take three device pixels: the outer two are the map pixels'
    // own colours, only the middle one mixes them.
    const b15 = bilder[1.5];
    assert.deepEqual([b15.breite, b15.hoehe], [825, 405]);
    let falsch = 0;
    for (let y = 0; y < 270; y += 2)
        for (let x = 0; x < 550; x += 2) {
            const dx = 3 * x / 2, dy = 3 * y / 2;
            if (farbe(b15, dx, dy) !== farbe(bilder[1], x, y)) ++falsch;
            if (farbe(b15, dx + 2, dy + 2) !== farbe(bilder[1], x + 1, y + 1)) ++falsch;
        }
    assert.equal(falsch, 0);
});

test('"Inhalt" opens the manual, "Ende" the closing page', async () => {
    const p = await w.seite();
    await h.oeffnen(p, w.url, 1);
    const neu = new Promise((z) => w.b.once('targetcreated', z));
    await h.menue(p, 107);
    const ziel = await neu;
    const handbuch = await ziel.page();
    await handbuch.waitForFunction(() => document.readyState === 'complete');
    assert.match(handbuch.url(), /handbuch\.html$/);
    const text = await handbuch.$eval('body', (b) => b.textContent);
    assert.match(text, /Ziel des Spiels/);
    // The page's manual: downloading, choosing a file, the menu bar's whole walk; nothing of
    // the desktop program's command line, saving to a file or Esc in the manual.
    assert.match(text, /zum Herunterladen/);
    assert.match(text, /„Statistik“,\s+„Verlauf“ und „Hilfe“/);
    for (const nicht of ['sudko DATEI', 'Doppelklick', 'zuletzt gewählte Datei',
                         'schließt auch dieses Handbuch'])
        assert.ok(!text.includes(nicht), nicht);
    assert.ok(!(await handbuch.content()).includes('nur-'));
    const zu = new Promise((z) => handbuch.once('close', z));

    // "Ende" closes the manual's window too.
    await p.bringToFront();
    await Promise.all([p.waitForNavigation(), h.menue(p, 105)]);
    await zu;
    assert.match(p.url(), /ende\.html$/);
    assert.match(await p.$eval('body', (b) => b.textContent), /Das Spiel ist beendet\./);
    await p.close();
});

test('names with quotes, backslashes and umlauts pass between the rules and the page', async () => {
    const name = 'Jörg "Fass" \\ Öl';
    const sim = h.simSpielen(1, [`neu ${name}`, 'neu =']);
    const titel = sim.ausgabe.split('\n').filter((z) => z.startsWith('Titel: ')).map((z) => z.slice(7));
    const p = await w.seite();
    await h.oeffnen(p, w.url, 1);
    await h.neuesSpiel(p, name);
    assert.equal(await h.titel(p), titel[0]);
    // The name dialog shows the name confirmed last, as the runner's "=" keeps it.
    await h.menue(p, 101);
    const feld = await (await h.dialog(p, 1)).$eval('input', (e) => e.value);
    assert.equal(feld, name);
    await p.keyboard.press('Enter');
    await h.meldung(p);
    await h.ruhig(p);
    assert.equal(await h.titel(p), titel[1]);
    await p.close();
});
