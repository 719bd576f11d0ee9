// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The layout for fingers on a phone's touch screen, held across and upright: the map and the
// commands fill the screen, every window (the history too) covers it with text a finger's
// user can read and targets a finger can hit, and the selected city's window opens by a
// button.
'use strict';

const assert = require('node:assert/strict');
const { describe, before, after, test } = require('node:test');

const { FIREFOX_LAEUFT, mitBrowser } = require('./browser.js');
const h = require('./hilfen.js');

// Firefox's pointer is a finger throughout (Chromium's where the viewport has touch).
const w = mitBrowser(h.SEITE, { finger: true });

// The least text size and target height the layout for fingers promises.
const SCHRIFT = 14, ZIEL = 44;

// What the screen shows now, for the checks below: every button, field, list row and menu
// entry in view with its box, and every element with text of its own with its font size.
function befund(p, wurzel) {
    return p.evaluate((sel) => {
        const w = sel ? document.querySelector(sel) : document.body;
        const sichtbar = (e) => {
            const r = e.getBoundingClientRect();
            return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== 'hidden';
        };
        const box = (e) => {
            const r = e.getBoundingClientRect();
            return { name: e.dataset.id || e.name || e.textContent.slice(0, 30), klasse: e.className,
                     links: r.left, oben: r.top, rechts: r.right, unten: r.bottom,
                     breite: r.width, hoehe: r.height };
        };
        const ziele = [...w.querySelectorAll('button, input, select, textarea:not([readonly]), ' +
                                             '.zeile, .menuekopf')].filter(sichtbar).map(box);
        // The cities' list over the map and the status line are read, not shown.
        const texte = [...w.querySelectorAll('*')].filter((e) => sichtbar(e) &&
            !e.closest('#staedte, .vorlesen') &&
            ([...e.childNodes].some((n) => n.nodeType === 3 && n.data.trim()) ||
             ((e.tagName === 'INPUT' || e.tagName === 'TEXTAREA') && e.value)))
            .map((e) => ({ ...box(e), px: parseFloat(getComputedStyle(e).fontSize) }));
        return { ziele, texte, sicht: [innerWidth, innerHeight],
                 finger: document.body.classList.contains('finger') };
    }, wurzel);
}

// Every target at least ZIEL high and wide and inside the screen across; every text at
// least SCHRIFT pixels.
function pruefen(b, was) {
    assert.ok(b.finger, `${was}: the layout for fingers`);
    assert.ok(b.ziele.length > 0, `${was}: targets`);
    for (const z of b.ziele) {
        assert.ok(z.hoehe >= ZIEL - 0.5 && z.breite >= ZIEL - 0.5,
                  `${was}: ${z.name} is ${z.breite} x ${z.hoehe}`);
        assert.ok(z.links >= -0.5 && z.rechts <= b.sicht[0] + 0.5 || /zeile/.test(z.klasse),
                  `${was}: ${z.name} at ${z.links}..${z.rechts}`);
    }
    for (const t of b.texte) assert.ok(t.px >= SCHRIFT, `${was}: "${t.name}" in ${t.px} px`);
}

// A modal window covers the whole screen.
async function deckt(p, was) {
    const r = await p.$eval('.schicht .modal', (e) => e.getBoundingClientRect().toJSON());
    const [b, hoehe] = await p.evaluate(() => [innerWidth, innerHeight]);
    assert.deepEqual([r.left, r.top, r.width, r.height], [0, 0, b, hoehe], was);
}

for (const [breite, hoehe, lage] of [[740, 360, 'across'], [360, 740, 'upright']]) {
    describe(`a phone held ${lage} (${breite} x ${hoehe}, touch)`, () => {
        let p;
        before(async () => {
            p = await w.seite();
            await p.setViewport({ width: breite, height: hoehe, hasTouch: true, isMobile: true,
                                  deviceScaleFactor: 2 });
            // Saving asks for the name in the page's own window.
            await h.ohneDateizugriff(p);
            await h.oeffnen(p, w.url, 1);
            await h.neuesSpiel(p, 'Hans Meier');
        });
        after(() => p.close());

        test('the map and the nine buttons fill the screen; nothing scrolls', async () => {
            const b = await befund(p);
            pruefen(b, 'main screen');
            const m = await p.evaluate(() => {
                const r = (e) => e.getBoundingClientRect().toJSON();
                const d = document.documentElement;
                // What a finger meets in the middle of each command: the command itself.
                const knoepfe = [...document.querySelectorAll('#client button')].map((k) => {
                    const q = k.getBoundingClientRect();
                    return { id: k.dataset.id || k.id, oben: document.elementFromPoint(
                        q.left + q.width / 2, q.top + q.height / 2) === k, aus: k.disabled };
                });
                return { scroll: [d.scrollWidth, d.scrollHeight], karte: r(document.getElementById('karte')),
                         haupt: r(document.getElementById('hauptfenster')), knoepfe };
            });
            assert.deepEqual(m.scroll, [breite, hoehe]);
            assert.deepEqual([m.haupt.width, m.haupt.height], [breite, hoehe]);
            // The eight commands and the city's window, each reachable, none covered.
            assert.deepEqual(m.knoepfe.map((k) => k.id).sort(),
                             ['1', '2', '3', '4', '5', '6', '7', '8', 'stadtinfo']);
            for (const k of m.knoepfe) assert.ok(k.oben && !k.aus, JSON.stringify(k));
            // The map takes the width or the height it is given, less a tenth of a pixel.
            const rest = breite > hoehe ? hoehe - m.karte.bottom : breite - m.karte.right;
            assert.ok(m.karte.width > 0.5 * breite || m.karte.height > 0.5 * hoehe, JSON.stringify(m.karte));
            assert.ok(rest >= 0, JSON.stringify(m.karte));
        });

        test('a tap selects a city, the button shows its window, a long press too', async () => {
            // Seewehr's square is 145..153 x 25..33 of the map.
            await p.touchscreen.tap(...(await h.imClient(p, 149, 29)));
            await h.ruhig(p);
            assert.match(await h.titel(p), / in Seewehr, /);
            assert.equal(await p.$('.vorlage'), null);
            await p.tap('#stadtinfo');
            await h.dialog(p, 2);
            assert.equal(await p.$eval('.vorlage .fenstertitel', (e) => e.textContent), 'Seewehr');
            await deckt(p, 'city window');
            pruefen(await befund(p, '.schicht'), 'city window');
            // Its lines one below the other, without the empty ones between them.
            const zeilen = await p.$$eval('.vorlage textarea', (es) => es.filter((e) => !e.hidden)
                .map((e) => e.value));
            assert.ok(zeilen.length >= 2 && zeilen.every((z) => z !== ''), JSON.stringify(zeilen));
            assert.ok(await p.$$eval('.vorlage textarea', (es) => es.some((e) => e.hidden)),
                      'Seewehr has no brewery of the player: its lines are left empty');
            await p.tap('.vorlage button[data-id="2"]'); // "OK"
            await h.ruhig(p);
            // Melkerstiege's square is 512..518 x 77..83: a long press shows its window.
            await p.touchscreen.touchStart(...(await h.imClient(p, 515, 80)));
            await h.warte(700);
            await p.touchscreen.touchEnd();
            await h.dialog(p, 2);
            assert.equal(await p.$eval('.vorlage .fenstertitel', (e) => e.textContent), 'Melkerstiege');
            await p.keyboard.press('Escape');
            await h.ruhig(p);
        });

        test('every dialog and message covers the screen, readable and tappable', async () => {
            // The commands' and the menu's windows with what the rules put in them, in the
            // home city, where the player has a brewery.
            await p.keyboard.press('0');
            await h.ruhig(p);
            assert.match(await h.titel(p), / in Lügstein, /);
            const faelle = [
                ['Preise ändern', () => p.tap('button.befehl[data-id="8"]'), 7],
                ['Bier transportieren', () => p.tap('button.befehl[data-id="6"]'), 5],
                ['Brauerei erweitern', () => p.tap('button.befehl[data-id="2"]'), 10],
                ['Statistik', () => h.menue(p, 106), 8],
                ['Neues Spiel', () => h.menue(p, 101), 1],
                ['Speichern als', () => h.menue(p, 104), '.speichern'],
            ];
            for (const [was, oeffnen, vorlage] of faelle) {
                await oeffnen();
                if (typeof vorlage === 'number') await h.dialog(p, vorlage);
                else await p.waitForSelector(vorlage, { timeout: 5000 });
                await deckt(p, was);
                pruefen(await befund(p, '.schicht'), was);
                // Its buttons in view at the bottom, without scrolling.
                const unten = await p.$$eval('.schicht .modal .inhalt button',
                    (bs) => bs.map((b) => b.getBoundingClientRect().bottom));
                assert.ok(unten.length && unten.every((u) => u <= hoehe), `${was}: ${unten}`);
                await p.keyboard.press('Escape');
                await h.ruhig(p);
            }
            // A question, as a message box.
            await p.tap('button.befehl[data-id="3"]'); // "Lagerhaus bauen"
            await p.waitForSelector('.meldung');
            await deckt(p, 'question');
            pruefen(await befund(p, '.schicht'), 'question');
            await p.tap('.meldung button[name="nein"]');
            await h.ruhig(p);
            // The menu's entries.
            await p.tap('#menueleiste > .menuekopf');
            pruefen(await befund(p, '#menueleiste'), 'menu');
            await p.keyboard.press('Escape');
        });

        test('the history covers the screen, opens at its top, its caption stays there',
            async () => {
                for (let i = 0; i < 2; ++i) {
                    await p.tap('button.befehl[data-id="5"]');
                    await h.ruhig(p);
                    // The month's report covers the screen until it is closed.
                    await p.tap('.bericht button[name="schliessen"]');
                }
                await h.menue(p, 109);
                await p.waitForSelector('.verlauf canvas[data-art="anteil"]');
                const l = await p.evaluate(() => {
                    const r = (e) => e.getBoundingClientRect().toJSON();
                    const f = document.querySelector('.verlauf');
                    return { verlauf: r(f), eigen: f.offsetWidth, oben: f.scrollTop,
                             zu: r(f.querySelector('.schliessen')), geraet: devicePixelRatio,
                             leinwand: [...f.querySelectorAll('canvas')].map((c) => [c.width, r(c).width]) };
                });
                assert.deepEqual([l.verlauf.left, l.verlauf.top, l.verlauf.width, l.verlauf.height],
                                 [0, 0, breite, hoehe]);
                assert.equal(l.oben, 0);
                // The close button in view, a finger's size; the text (11 pixels at the
                // window's own size) at 14 pixels at least; the charts sharp.
                assert.ok(l.zu.top >= 0 && l.zu.right <= breite && l.zu.width >= ZIEL - 0.5 &&
                          l.zu.height >= ZIEL - 0.5, JSON.stringify(l.zu));
                assert.ok(11 * l.verlauf.width / l.eigen >= SCHRIFT, `${l.verlauf.width} for ${l.eigen}`);
                for (const [pixel, b] of l.leinwand)
                    assert.ok(Math.abs(pixel - b * l.geraet) <= 1, `${pixel} for ${b}`);
                // Scrolled down, its caption with the close button stays at the top.
                await p.$eval('.verlauf', (f) => { f.scrollTop = 400; });
                assert.ok(await p.$eval('.verlauf', (f) => f.scrollTop) > 0, 'it scrolls');
                assert.equal(await p.$eval('.verlauf .fenstertitel',
                                           (t) => t.getBoundingClientRect().top), 0);
                await p.tap('.verlauf .schliessen');
                assert.equal(await p.$('.verlauf'), null);
            });
    });
}

test('a phone with a mouse, and a tablet held across, keep the window', async () => {
        // Firefox's pointer is a finger here whatever the viewport.
        const faelle = [[740, 360, false], [1024, 768, true]].filter(([, , b]) => b || !FIREFOX_LAEUFT);
        for (const [breite, hoehe, beruehrung] of faelle) {
            const p = await w.seite();
            await p.setViewport({ width: breite, height: hoehe, hasTouch: beruehrung,
                                  isMobile: beruehrung });
            await h.oeffnen(p, w.url, 1);
            const b = await p.evaluate(() => ({
                finger: document.body.classList.contains('finger'),
                info: getComputedStyle(document.getElementById('stadtinfo')).display,
            }));
            assert.deepEqual(b, { finger: false, info: 'none' }, `${breite} x ${hoehe}`);
            await p.close();
        }
    });

test('the manual says how to play with a finger, naming the button as the page does',
    async () => {
        for (const [sprache, datei, abschnitt] of [['de', 'handbuch.html', 'Mit dem Finger'],
                                                   ['en', 'handbuch.en.html', 'With a finger']]) {
            const p = await w.seite();
            await h.oeffnen(p, w.url, 1, sprache);
            const knopf = await p.$eval('#stadtinfo', (b) => b.textContent);
            await p.goto(w.url + datei);
            const teil = await p.evaluate((titel) => {
                const k = [...document.querySelectorAll('h2')].find((e) => e.textContent === titel);
                let text = '';
                for (let e = k && k.nextElementSibling; e && e.tagName !== 'H2'; e = e.nextElementSibling)
                    text += e.textContent;
                return { da: !!k, verweis: !!document.querySelector('a[href="#finger"]'), text };
            }, abschnitt);
            assert.ok(teil.da && teil.verweis, `${datei}: ${abschnitt}`);
            assert.ok(teil.text.includes(`„${knopf}“`) || teil.text.includes(`“${knopf}”`),
                      `${datei} names the button ${knopf}`);
            await p.close();
        }
    });

test('the layout follows the screen, but not under an open window', async () => {
    const p = await w.seite();
    const tablet = { width: 1024, height: 768, hasTouch: true, isMobile: true };
    await p.setViewport(tablet);
    await h.oeffnen(p, w.url, 1);
    const finger = () => p.$eval('body', (b) => b.classList.contains('finger'));
    assert.equal(await finger(), false);
    // The viewport shrinks (a screen keyboard, a split screen) while "Info" is open: the
    // window stays as it was made.
    await h.menue(p, 108);
    await h.dialog(p, 9);
    await p.setViewport({ ...tablet, width: 740, height: 360 });
    await h.warte(100);
    assert.equal(await finger(), false, 'under the open window');
    await p.keyboard.press('Escape');
    await h.ruhig(p);
    assert.equal(await finger(), true, 'once it is closed');
    await p.setViewport(tablet);
    await h.warte(100);
    assert.equal(await finger(), false, 'the tablet again');
    await p.close();
});

// The menu bar on a phone in every language and the pseudo-language, whose texts are 40 %
// longer: every title has room in the bar, every item in its pop-up, and every pop-up shows
// whole on the screen.
for (const [breite, hoehe] of [[740, 360], [360, 740]]) {
    test(`the menu bar fits a phone's ${breite} pixels in every language`, async () => {
        const ohnePlatz = [];
        for (const sprache of ['de', ...h.SPRACHEN, 'qps']) {
            const p = await w.seite();
            await p.setViewport({ width: breite, height: hoehe, hasTouch: true, isMobile: true,
                                  deviceScaleFactor: 2 });
            await h.oeffnen(p, w.url, 1, sprache);
            assert.ok(await p.$eval('body', (b) => b.classList.contains('finger')), sprache);
            ohnePlatz.push(...(await h.menueOhnePlatz(p)).map((t) => `${sprache}: ${t}`));
            await p.close();
        }
        assert.deepEqual(ohnePlatz, []);
    });
}
