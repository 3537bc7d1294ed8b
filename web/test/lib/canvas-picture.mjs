// What the screen canvas shows, as a screenshot read back pixel by pixel,
// and the PC's sixteen colours it is painted in.
import { PNG } from 'pngjs';
import { kScreenFormat } from './screen-format.mjs';

const kPalette = kScreenFormat.palette.map((colour) => parseInt(colour.slice(1), 16));

// A foreground number 0-31 (16-31 blink) or a background 0-15 (8-15 show as
// 0-7) as the colour it is painted in.
export const foregroundColour = (fg) => kPalette[fg & 15];
export const backgroundColour = (bg) => kPalette[bg & 7];

export const hex = (colour) => `#${colour.toString(16).padStart(6, '0')}`;

export async function screenshotCanvas(page) {
  const png = PNG.sync.read(await page.locator('#screen').screenshot());
  return {
    width: png.width,
    height: png.height,
    colourAt(x, y) {
      const i = (y * png.width + x) * 4;
      return (png.data[i] << 16) | (png.data[i + 1] << 8) | png.data[i + 2];
    },
  };
}

// The picture's pixels inside one of `columns` x `rows` equal areas
// (0-based), each pixel whose centre lies inside it, less `inset` pixels
// at every edge, where neighbours may blend.
export function areaColours(picture, columns, rows, column, row, inset = 0) {
  const left = Math.ceil((column * picture.width) / columns - 0.5) + inset;
  const right = Math.ceil(((column + 1) * picture.width) / columns - 0.5) - inset;
  const top = Math.ceil((row * picture.height) / rows - 0.5) + inset;
  const bottom = Math.ceil(((row + 1) * picture.height) / rows - 0.5) - inset;
  const colours = [];
  for (let y = top; y < bottom; ++y) {
    for (let x = left; x < right; ++x) colours.push(picture.colourAt(x, y));
  }
  return colours;
}

// The colour at the centre of one of those areas.
export function centreColour(picture, columns, rows, column, row) {
  const x = Math.floor(((column + 0.5) * picture.width) / columns);
  const y = Math.floor(((row + 0.5) * picture.height) / rows);
  return picture.colourAt(x, y);
}
