// Compares the positions that `zorvex-cli positions` printed for a game file
// with those an independent chess library replays from the same file: the
// start of each game (its FEN, or the initial position) and the placement
// after every ply of its main line, Chess960 castling included.
//
// usage: node positions_against_chessops.mjs GAMES.pgn POSITIONS.txt BAD.txt [--whole]
//   POSITIONS.txt: what `zorvex-cli positions GAMES.pgn` wrote to standard
//   output (game, ply, placement, colour, key; ply 0 for a set-up start);
//   BAD.txt: what it wrote to standard error ('game N: <why>').
//   --whole: every game must replay to its end, in both.
// Prints a summary and each game that does not replay to its end, with why;
// exits 1 at the first position that differs.

import { readFileSync } from 'node:fs';
import { parsePgn, startingPosition } from 'chessops/pgn';
import { parseSan } from 'chessops/san';
import { makeBoardFen } from 'chessops/fen';

const [gamesFile, positionsFile, badFile, ...options] = process.argv.slice(2);
const whole = options.includes('--whole');

function fail(text) {
  console.error(`MISMATCH in ${gamesFile}: ${text}`);
  process.exit(1);
}

// Each game of the library: its start, its placements after each ply, and
// why its main line ends before its last move (empty when it does not).
const games = parsePgn(readFileSync(gamesFile, 'latin1')).map(game => {
  const setUp = game.headers.has('FEN');
  const start = startingPosition(game.headers);
  if (start.isErr) return { setUp, start: null, plies: [], stop: `no start: ${start.error.message}` };
  const position = start.value;
  const replayed = { setUp, start: makeBoardFen(position.board), plies: [], stop: '' };
  let ply = 0;
  for (const node of game.moves.mainline()) {
    ++ply;
    const move = parseSan(position, node.san);
    if (!move) {
      replayed.stop = `ply ${ply} '${node.san}' is no legal move`;
      break;
    }
    position.play(move);
    replayed.plies.push(makeBoardFen(position.board));
  }
  return replayed;
});

// The positions printed, by game: ply -> placement.
const printed = new Map();
for (const line of readFileSync(positionsFile, 'latin1').split('\n')) {
  if (line === '') continue;
  const [game, ply, placement] = line.split('\t');
  if (!printed.has(+game)) printed.set(+game, new Map());
  printed.get(+game).set(+ply, placement);
}
const bad = new Map();
for (const line of readFileSync(badFile, 'latin1').split('\n')) {
  const found = /^game (\d+): (.*)$/.exec(line);
  if (found) bad.set(+found[1], found[2]);
}

const stored = Math.max(0, ...printed.keys(), ...bad.keys());
if (stored !== games.length) {
  fail(`zorvex-cli stored ${stored} games, the library reads ${games.length}`);
}
let compared = 0;
let replayedWhole = 0;
const notReplayed = [];
games.forEach((game, index) => {
  const number = index + 1;
  const plies = printed.get(number) ?? new Map();
  for (const [ply, placement] of plies) {
    const expected = ply === 0 ? game.start : game.plies[ply - 1];
    if (ply === 0 && !game.setUp) fail(`game ${number} is not set up, yet has a ply 0`);
    if (expected === undefined) {
      fail(`game ${number} ply ${ply}: zorvex-cli played a move the library does not (${game.stop})`);
    }
    if (placement !== expected) {
      fail(`game ${number} ply ${ply}: zorvex-cli ${placement}, the library ${expected}`);
    }
    ++compared;
  }
  if (game.setUp && !bad.has(number) && !plies.has(0)) fail(`game ${number} has no ply 0`);
  const played = [...plies.keys()].filter(ply => ply > 0).length;
  if (!bad.has(number) && played !== game.plies.length) {
    fail(`game ${number}: zorvex-cli replayed ${played} plies, the library ${game.plies.length}`);
  }
  if (bad.has(number) || game.stop !== '') {
    notReplayed.push(`  game ${number}: zorvex-cli: ${bad.get(number) ?? 'replays it'}; ` +
                     `the library: ${game.stop || 'replays it'}`);
    if (whole) fail(`game ${number} does not replay to its end`);
  } else {
    ++replayedWhole;
  }
});
const setUp = games.filter(game => game.setUp).length;
console.log(`${gamesFile}: games ${games.length} (${setUp} set up), positions compared ` +
            `${compared}, replayed to the end ${replayedWhole}, not ${notReplayed.length}`);
for (const line of notReplayed) console.log(line);
