// The page moves texts between its fields and the core and draws what the
// core lays out. Every reading of a typed value, every figure and every
// message comes from the core: nothing here computes.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const svgNs = 'http://www.w3.org/2000/svg';
  const hashKey = '#navrh=';
  const parameterKeys = ['periodEnd', 'step', 'cold', 'outlet', 'losses', 'heatStart', 'heatEnd'];
  const maxBlocks = 4;
  const fontFamily = '"Liberation Sans", Arial, Helvetica, sans-serif';

  let core = null;
  let state = null;  // the design, as a design file holds it
  let fileSource = '';  // the design file the design was opened from or saved to, while unchanged
  let editBase = null;  // the design as it was when the field being typed in took the focus
  const fieldErrors = new Map();  // field id -> Czech message
  let checkMarked = [];  // the fields the design's check marked last
  let lastResult = null;
  let variantsShown = false;
  let variantsSort = { key: null, ascending: true };
  let variantsData = null;
  let blockRows = null;  // the blocks' fields as typed, {start, end} each; null for the one window
  let blocksRead = null;  // the core's last reading of them that held: text, hours, the times as shown
  let blocksRefused = false;  // the latest reading refused a field
  let beforeBlocks = null;  // the design as it was when the blocks took over, for its one window

  // ---- Measuring and drawing what the core lays out ----

  const measureContext = document.createElement('canvas').getContext('2d');
  function measure(text, size, bold) {
    measureContext.font = (bold ? 'bold ' : '') + size + 'px ' + fontFamily;
    return measureContext.measureText(text).width;
  }

  function svgElement(name, attributes) {
    const element = document.createElementNS(svgNs, name);
    for (const [key, value] of Object.entries(attributes || {}))
      element.setAttribute(key, value);
    return element;
  }

  function pairs(points) {
    const out = [];
    for (let i = 0; i < points.length; i += 2)
      out.push(points[i] + ',' + points[i + 1]);
    return out.join(' ');
  }

  // One page of drawing instructions in points, as an SVG of that size.
  function pageSvg(page, width, height, label) {
    const svg = svgElement('svg', { viewBox: `0 0 ${width} ${height}`, role: 'img', 'aria-label': label });
    svg.classList.add('drawing');
    for (const line of page.lines)
      svg.appendChild(svgElement('line', { x1: line.x1, y1: line.y1, x2: line.x2, y2: line.y2, class: 'line-' + line.style }));
    for (const line of page.polylines)
      svg.appendChild(svgElement('polyline', { points: pairs(line.points), class: 'line-' + line.style }));
    for (const text of page.texts) {
      const element = svgElement('text', {
        x: text.x, y: text.y, 'text-anchor': text.anchor, 'font-size': text.size,
        'font-weight': text.bold ? 'bold' : 'normal', class: text.onWhite ? 'on-white' : '',
      });
      element.textContent = text.text;
      svg.appendChild(element);
    }
    return svg;
  }

  // ---- Fields and their messages ----

  function setError(id, message) {
    fieldErrors.set(id, message);
    showError(id, message);
  }

  function clearError(id) {
    fieldErrors.delete(id);
    showError(id, '');
  }

  function showError(id, message) {
    const input = $(id);
    const place = $(id + '-error');
    if (place)
      place.textContent = message;
    if (input) {
      if (message)
        input.setAttribute('aria-invalid', 'true');
      else
        input.removeAttribute('aria-invalid');
    }
  }

  function fieldText(key) {
    return key === 'step' ? String(core.stepMinutes(state)) : state[key];
  }

  function renderParameters() {
    for (const key of parameterKeys) {
      const input = $(key);
      if (fieldErrors.has(key) || (input === document.activeElement && editBase))
        continue;
      input.value = fieldText(key);
      if (key === 'periodEnd' || key === 'heatStart' || key === 'heatEnd')
        input.title = core.clockTip(input.value);
    }
    $('preset').value = String(core.presetNumber(state));
    // The warning stands while the curve it is about does.
    if ($('preset').value === '0')
      $('preset-warning').textContent = '';
  }

  function isAppended(index) {
    return state.pridanKonec && index === state.rows.length - 1;
  }

  function cellInput(index, field, text, label) {
    const input = document.createElement('input');
    const id = `row-${index}-${field}`;
    input.id = id;
    input.value = text;
    input.autocomplete = 'off';
    input.inputMode = field === 'volume' ? 'numeric' : 'decimal';
    input.setAttribute('aria-label', label);
    input.setAttribute('aria-describedby', id + '-error');
    if (field !== 'volume')
      input.title = core.clockTip(text);
    attachEdit(input, id, (base, typed) => core.setCell(base, index, field, typed));
    return input;
  }

  // A table cell with its field and the place for the field's message.
  function inputCell(input) {
    const td = document.createElement('td');
    td.appendChild(input);
    const error = document.createElement('span');
    error.className = 'error';
    error.id = input.id + '-error';
    td.appendChild(error);
    return td;
  }

  function renderSchedule() {
    const body = $('schedule').tBodies[0];
    const focused = document.activeElement && document.activeElement.id;
    body.textContent = '';
    for (const id of [...fieldErrors.keys()])
      if (id.startsWith('row-'))
        fieldErrors.delete(id);
    state.rows.forEach((row, index) => {
      const tr = document.createElement('tr');
      const number = document.createElement('th');
      number.scope = 'row';
      number.textContent = String(index + 1);
      tr.appendChild(number);
      const n = index + 1;
      if (isAppended(index)) {
        tr.className = 'appended';
        for (const text of [row.start, row.end, row.volume]) {
          const td = document.createElement('td');
          td.textContent = text;
          tr.appendChild(td);
        }
        const td = document.createElement('td');
        td.textContent = 'doplněno do konce periody';
        tr.appendChild(td);
      } else {
        if (row.volume === '0')
          tr.className = 'pause';
        for (const [field, label] of [['start', `Začátek intervalu ${n} [h]`], ['end', `Konec intervalu ${n} [h]`],
                                      ['volume', `Potřeba vody v intervalu ${n} [l]`]]) {
          tr.appendChild(inputCell(cellInput(index, field, row[field], label)));
        }
        const td = document.createElement('td');
        const remove = document.createElement('button');
        remove.type = 'button';
        remove.textContent = 'Odebrat';
        remove.setAttribute('aria-label', `Odebrat interval ${n}`);
        remove.addEventListener('click', () => {
          fileSource = '';
          commit(core.removeRow(state, index));
          const next = $(`row-${Math.min(index, state.rows.length - 1)}-start`) || $('add-row');
          next.focus();
        });
        td.appendChild(remove);
        tr.appendChild(td);
      }
      body.appendChild(tr);
    });
    $('add-row').disabled = !state.pridanKonec;
    if (focused && $(focused) && focused.startsWith('row-'))
      $(focused).focus();
  }

  // A field typed over: each keystroke is read from the design as it was
  // when the field took the focus, so that rows a gap inserts do not move
  // the row being typed in; leaving the field shows the texts as held.
  function attachEdit(input, id, change) {
    input.addEventListener('focus', () => { editBase = state; });
    input.addEventListener('input', () => {
      const answer = change(editBase || state, input.value);
      if (answer.problem) {
        // A refused text leaves the design as it was before the field was
        // typed in, not as its first keys had it.
        state = editBase || state;
        setError(id, answer.problem);
      } else {
        clearError(id);
        state = answer.state;
        fileSource = '';
      }
      update();
    });
    input.addEventListener('change', () => {
      editBase = null;
      if (!fieldErrors.has(id))
        render();
    });
    input.addEventListener('blur', () => { editBase = null; });
  }

  // ---- Heating in blocks ----

  function clearBlockErrors() {
    for (const id of [...fieldErrors.keys()])
      if (id.startsWith('block-') || id === 'blocks')
        clearError(id);
  }

  function blockInput(index, field, label) {
    const input = document.createElement('input');
    const id = `block-${index}-${field}`;
    input.id = id;
    input.value = blockRows[index][field];
    input.autocomplete = 'off';
    input.inputMode = 'decimal';
    input.setAttribute('aria-label', label);
    input.setAttribute('aria-describedby', id + '-error');
    input.addEventListener('input', () => {
      blockRows[index][field] = input.value;
      readBlocks(true);
      renderBlocksSummary();
      update();
    });
    // Leaving a field shows the times as the core read them.
    input.addEventListener('change', () => {
      if (blocksRefused || !blocksRead)
        return;
      blockRows = blocksRead.rows.map((row) => ({ ...row }));
      blockRows.forEach((row, i) => {
        for (const key of ['start', 'end'])
          $(`block-${i}-${key}`).value = row[key];
      });
    });
    return input;
  }

  // The blocks as typed, read by the core; with `take`, the design follows
  // them, otherwise they only show what they are (the editor just opened on
  // the one window leaves its texts as they stand).
  function readBlocks(take) {
    const answer = core.setHeatingBlocks(state, blockRows, beforeBlocks || state);
    clearBlockErrors();
    blocksRefused = Boolean(answer.problem);
    if (answer.problem) {
      const fields = fieldIds(answer);
      for (const id of fields.length ? fields : ['blocks'])
        setError(id, answer.problem);
      return;
    }
    blocksRead = answer;
    if (take) {
      state = answer.state;
      fileSource = '';
    }
  }

  // Each block kept on one line where the summary wraps.
  function renderBlocksSummary() {
    const shown = blocksRead && blockRows;
    const summary = $('blocks-summary');
    summary.textContent = shown ? 'Ohřev v blocích: ' : '';
    if (shown) {
      blocksRead.text.split('; ').forEach((block, index) => {
        if (index > 0)
          summary.append('; ');
        const span = document.createElement('span');
        span.className = 'block-text';
        span.textContent = block;
        summary.appendChild(span);
      });
    }
    $('blocks-hours').textContent = shown ? blocksRead.hoursText : '';
  }

  function renderBlocks() {
    const open = blockRows !== null;
    $('blocks-editor').hidden = !open;
    for (const field of document.querySelectorAll('.window-field'))
      field.hidden = open;
    $('show-blocks').setAttribute('aria-expanded', String(open));
    renderBlocksSummary();
    const body = $('blocks-table').tBodies[0];
    const focused = document.activeElement && document.activeElement.id;
    body.textContent = '';
    if (!open)
      return;
    blockRows.forEach((row, index) => {
      const n = index + 1;
      const tr = document.createElement('tr');
      const number = document.createElement('th');
      number.scope = 'row';
      number.textContent = String(n);
      tr.appendChild(number);
      for (const [field, label] of [['start', `Začátek bloku ${n} [h]`], ['end', `Konec bloku ${n} [h]`]])
        tr.appendChild(inputCell(blockInput(index, field, label)));
      const td = document.createElement('td');
      if (blockRows.length > 1) {
        const remove = document.createElement('button');
        remove.type = 'button';
        remove.textContent = 'Odebrat';
        remove.setAttribute('aria-label', `Odebrat blok ${n}`);
        remove.addEventListener('click', () => {
          blockRows.splice(index, 1);
          readBlocks(true);
          render();
          $(`block-${Math.min(index, blockRows.length - 1)}-start`).focus();
        });
        td.appendChild(remove);
      }
      tr.appendChild(td);
      body.appendChild(tr);
    });
    for (const [id, message] of fieldErrors)
      if (id.startsWith('block-') || id === 'blocks')
        showError(id, message);
    $('add-block').disabled = blockRows.length >= maxBlocks;
    if (focused && $(focused) && focused.startsWith('block-'))
      $(focused).focus();
  }

  // The blocks of the design as it now stands: its own, or none.
  function blocksFromState() {
    clearBlockErrors();
    blockRows = state.heatingBlocks ? core.heatingBlockRows(state) : null;
    blocksRead = blockRows ? core.setHeatingBlocks(state, blockRows, state) : null;
    beforeBlocks = state;
    blocksRefused = false;
  }

  function openBlocks() {
    clearError('heatStart');
    clearError('heatEnd');
    blockRows = core.heatingBlockRows(state);
    beforeBlocks = state;
    readBlocks(false);
    render();
    $('block-0-start').focus();
  }

  function addBlock() {
    blockRows.push({ start: '', end: '' });
    render();
    $(`block-${blockRows.length - 1}-start`).focus();
  }

  function backToOneWindow() {
    clearBlockErrors();
    blockRows = null;
    blocksRead = null;
    blocksRefused = false;
    state = core.oneWindow(state, beforeBlocks || state).state;
    fileSource = '';
    render();
    $('heatStart').focus();
  }

  // ---- Results ----

  // The fields of the page a problem is about, by the core's names of them.
  function fieldIds(answer) {
    const ids = [];
    for (const field of answer.fields || []) {
      const row = { rowStart: 'start', rowEnd: 'end', rowVolume: 'volume' }[field.kind];
      const block = { blockStart: 'start', blockEnd: 'end' }[field.kind];
      const id = row ? `row-${field.index}-${row}` : block ? `block-${field.index}-${block}` : field.kind;
      if ($(id))
        ids.push(id);
    }
    return ids;
  }

  // Which field a failing check belongs beside, when it names none.
  function problemPlace(answer) {
    if (answer.failedCheck && answer.problem.includes('ohřevu'))
      return blockRows ? 'blocks' : 'heatEnd';
    if (answer.failedCheck)
      return 'cold';
    return 'schedule';
  }

  function showFigures(result) {
    $('energy').textContent = result ? result.energyText : '';
    $('volume').textContent = result ? 'Objem: ' + result.volumeText : '';
    $('power').textContent = result ? 'Výkon: ' + result.powerText : '';
    $('note').textContent = result && result.zeroTotalHeat ?
      'Rozpis neobsahuje žádný odběr vody, potřeba tepla je nulová: zásobník ani ohřev nejsou potřeba.' : '';
    const body = $('result-table').tBodies[0];
    body.textContent = '';
    const chart = $('chart');
    chart.textContent = '';
    $('result-table').hidden = !result;
    $('chart-figure').hidden = !result;
    if (!result)
      return;
    for (const row of result.rows) {
      const tr = document.createElement('tr');
      for (const text of [row.start + ' – ' + row.end, row.volume]) {
        const td = document.createElement('td');
        td.textContent = text;
        tr.appendChild(td);
      }
      body.appendChild(tr);
    }
    const width = 520;
    const height = 300;
    const drawing = core.chart(state, width, height, measure);
    const supply = result.heatingBlocks.length ? 'dodávka v blocích ohřevu' : 'přímka dodávky';
    if (!drawing.problem)
      chart.appendChild(pageSvg(drawing, width, height, `Graf: součtová křivka odběru, ${supply} a ${result.energyText}`));
  }

  function updateLink(designText) {
    const hash = hashKey + encodeURIComponent(designText);
    if (location.hash !== hash)
      history.replaceState(null, '', hash);
  }

  // The figures of the design as it now stands, or the message that keeps
  // them away.
  function update() {
    const place = $('schedule-error');
    place.textContent = '';
    for (const key of ['cold', 'heatEnd', 'blocks', ...checkMarked])
      if (!fieldErrors.has(key) && $(key))
        showError(key, '');
    checkMarked = [];
    $('problem').textContent = '';
    $('total').textContent = '';
    if (fieldErrors.size > 0) {
      lastResult = null;
      showFigures(null);
      $('problem').textContent = 'Opravte zvýrazněné údaje.';
    } else {
      const answer = core.calculate(state);
      if (answer.problem) {
        lastResult = null;
        showFigures(null);
        $('problem').textContent = answer.problem;
        const fields = fieldIds(answer);
        const where = problemPlace(answer);
        // The message stands at every field it concerns, both of two that
        // do not go together.
        for (const id of fields)
          showError(id, answer.problem);
        checkMarked = fields;
        if (fields.length === 0 && where === 'schedule')
          place.textContent = answer.problem;
        else if (fields.length === 0)
          showError(where, answer.problem);
        const saved = core.saveDesign(state);
        if (saved.text)
          updateLink(saved.text);
      } else {
        lastResult = answer;
        $('total').textContent = answer.totalVolume;
        showFigures(answer);
        updateLink(answer.designText);
        scheduleReport();
      }
    }
    if (variantsShown && fieldErrors.size > 0)
      clearVariants('Opravte zvýrazněné údaje.');
    else if (variantsShown)
      renderVariants();
  }

  function render() {
    renderParameters();
    renderSchedule();
    renderBlocks();
    update();
  }

  function commit(answer) {
    if (answer.problem) {
      $('schedule-error').textContent = answer.problem;
      return false;
    }
    state = answer.state;
    render();
    return true;
  }

  // ---- Presets, files and links ----

  function loadPreset(number) {
    const answer = core.loadPreset(state, number);
    $('preset-warning').textContent = answer.warning ? 'Upozornění: ' + answer.warning : '';
    if (!answer.problem)
      fileSource = '';
    commit(answer);
  }

  function showFileMessage(text) {
    const place = $('file-message');
    place.textContent = text;
    place.hidden = !text;
  }

  function openDesignBytes(bytes, name) {
    const answer = core.openDesign(bytes);
    if (answer.problem) {
      showFileMessage('Návrh nelze otevřít.\n' + name + ': ' + answer.problem);
      return;
    }
    showFileMessage('');
    fieldErrors.clear();
    for (const key of parameterKeys)
      showError(key, '');
    fileSource = name;
    $('preset-warning').textContent = '';
    state = answer.state;
    blocksFromState();
    render();
  }

  function openFile(file) {
    if (!file)
      return;
    file.arrayBuffer().then((buffer) => openDesignBytes(new Uint8Array(buffer), file.name));
  }

  function saveDesign() {
    const answer = core.saveDesign(state);
    if (answer.problem) {
      showFileMessage('Návrh nelze uložit: ' + answer.problem);
      return;
    }
    showFileMessage('');
    fileSource = 'navrh.tuv';
    const blob = new Blob([answer.text], { type: 'application/x-termiva-navrh' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = 'navrh.tuv';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  function designFromLink() {
    if (!location.hash.startsWith(hashKey))
      return false;
    let text;
    try {
      text = decodeURIComponent(location.hash.slice(hashKey.length));
    } catch (error) {
      showFileMessage('Návrh z odkazu nelze otevřít: odkaz není platně zakódovaný.');
      return false;
    }
    const answer = core.openDesign(new TextEncoder().encode(text));
    if (answer.problem) {
      showFileMessage('Návrh z odkazu nelze otevřít.\n' + answer.problem);
      return false;
    }
    showFileMessage('');
    fieldErrors.clear();
    fileSource = '';
    state = answer.state;
    blocksFromState();
    return true;
  }

  // ---- Variants ----

  const sortValue = {
    window: (v) => v.startPosition * 1000 + v.endPosition,
    length: (v) => v.lengthPositions,
    energy: (v) => v.energyTenths,
    volume: (v) => v.volumeTenths,
    power: (v) => v.powerTenths,
    front: (v) => (v.front ? 1 : 0),
    midnight: (v) => (v.acrossMidnight ? 1 : 0),
  };

  function chosenLength() {
    const typed = $('length-filter').value.trim();
    if (!typed || !variantsData)
      return null;
    const length = core.lengthPositions(typed);
    if (length < 0 || length > variantsData.periodLength)
      return -1;
    return length;
  }

  function clearVariants(message) {
    variantsData = null;
    $('variants-table').tBodies[0].textContent = '';
    $('variants-chart').textContent = '';
    $('variants-problem').textContent = message;
    $('best-start').textContent = '';
  }

  // Every window's texts come from the core: digits, commas, letters and
  // "–", nothing that needs escaping in markup.
  function renderVariants() {
    const answer = core.variants(state);
    if (answer.problem) {
      clearVariants(answer.problem);
      return;
    }
    $('variants-problem').textContent = answer.zeroTotalHeat ?
      'Celkové teplo je 0 kWh: žádné okno ohřevu nepotřebuje zásobník ani výkon.' : '';
    const body = $('variants-table').tBodies[0];
    answer.variants = JSON.parse(answer.variantsJson);
    variantsData = answer;
    const length = chosenLength();
    const best = length !== null && length >= 0 ? core.bestStart(answer.variants, length, false) : -1;
    const bestText = $('best-start');
    if (length === null) {
      bestText.textContent = 'Zadejte délku ohřevu, například 8 pro osmihodinové okno nízkého tarifu.';
    } else if (length < 0) {
      bestText.textContent = `Délka ohřevu musí být násobkem 0,5 h od 0,5 do ${answer.periodLengthText} h.`;
    } else if (best >= 0) {
      const v = answer.variants[best];
      // Across midnight included; when a window of the day needs less, the
      // least across midnight is named too, since a night tariff leaves no
      // other choice.
      const results = (w) => `${w.energyText}, objem ${w.volumeText}, výkon ${w.powerText}`;
      let text = `Nejmenší zásobník pro ${v.length} h: ${v.window} h, ${results(v)}`;
      const night = v.acrossMidnight ? -1 : core.bestStart(answer.variants, length, true);
      if (night >= 0)
        text += `\nNejmenší přes půlnoc: ${answer.variants[night].window} h, ${results(answer.variants[night])}`;
      bestText.textContent = text;
    }
    let indices = answer.variants.map((v, i) => i);
    if (length !== null && length >= 0)
      indices = indices.filter((i) => answer.variants[i].lengthPositions === length);
    if (variantsSort.key) {
      const value = sortValue[variantsSort.key];
      const sign = variantsSort.ascending ? 1 : -1;
      indices.sort((a, b) => sign * (value(answer.variants[a]) - value(answer.variants[b])) || a - b);
    }
    // Windows across midnight are marked where the core tells them.
    const marks = answer.variants.some((v) => v.acrossMidnight !== undefined);
    $('midnight-column').hidden = !marks;
    for (const th of $('variants-table').tHead.rows[0].cells) {
      const button = th.querySelector('button');
      if (button)
        th.setAttribute('aria-sort', button.dataset.sort === variantsSort.key ?
          (variantsSort.ascending ? 'ascending' : 'descending') : 'none');
    }
    body.innerHTML = indices.map((i) => {
      const v = answer.variants[i];
      return `<tr${i === best ? ' class="best"' : ''}><td>${v.window}</td><td>${v.length}</td><td>${v.energy}</td>` +
        `<td>${v.volume}</td><td>${v.power}</td><td>${v.front ? 'ano' : ''}</td>` +
        (marks ? `<td>${v.acrossMidnight ? 'ano' : ''}</td>` : '') +
        `<td><button type="button" data-variant="${i}" aria-label="Použít okno ohřevu ${v.window} h">Použít</button></td></tr>`;
    }).join('');
    drawVariantsChart(answer, length, best);
  }

  // Volume against power: each window a dot, the front a line, the chosen
  // length's windows marked. The core gives every place as fractions.
  function drawVariantsChart(answer, length, best) {
    const width = 520, height = 260, left = 60, right = 10, top = 10, bottom = 40;
    const plotW = width - left - right, plotH = height - top - bottom;
    const x = (f) => (left + f * plotW).toFixed(2);
    const y = (f) => (top + (1 - f) * plotH).toFixed(2);
    const parts = [`<line x1="${left}" y1="${top}" x2="${left}" y2="${top + plotH}" class="line-axis"/>`,
      `<line x1="${left}" y1="${top + plotH}" x2="${left + plotW}" y2="${top + plotH}" class="line-axis"/>`];
    const label = (tx, ty, text, anchor) =>
      parts.push(`<text x="${tx}" y="${ty}" text-anchor="${anchor}" font-size="9">${text}</text>`);
    for (const tick of answer.powerTicks) {
      parts.push(`<line x1="${x(tick.at)}" y1="${top}" x2="${x(tick.at)}" y2="${top + plotH}" class="line-grid"/>`);
      label(x(tick.at), top + plotH + 12, tick.text, 'middle');
    }
    for (const tick of answer.volumeTicks) {
      parts.push(`<line x1="${left}" y1="${y(tick.at)}" x2="${left + plotW}" y2="${y(tick.at)}" class="line-grid"/>`);
      label(left - 4, Number(y(tick.at)) + 3, tick.text, 'end');
    }
    label(left + plotW, height - 6, 'výkon (kW)', 'end');
    label(left + 6, top + 8, 'objem (l)', 'start');
    const variants = answer.variants;
    parts.push(`<polyline points="${answer.front.map((i) => x(variants[i].x) + ',' + y(variants[i].y)).join(' ')}" ` +
      'class="line-front"/>');
    variants.forEach((v, i) => {
      const chosen = length !== null && length >= 0 && v.lengthPositions === length;
      const look = i === best ? 'dot-best' : chosen ? 'dot-chosen' : v.front ? 'dot-front' : 'dot';
      parts.push(`<circle cx="${x(v.x)}" cy="${y(v.y)}" r="${i === best ? 4 : 1.6}" class="${look}"/>`);
    });
    $('variants-chart').innerHTML = `<svg xmlns="${svgNs}" viewBox="0 0 ${width} ${height}" class="drawing" role="img" ` +
      `aria-label="Graf variant: objem zásobníku proti výkonu ohřevu">${parts.join('')}</svg>`;
  }

  // A window across midnight becomes a block; any other the one window.
  function applyVariant(v) {
    clearError('heatStart');
    clearError('heatEnd');
    fileSource = '';
    state = core.setHeatingWindow(state, v.startPosition, v.endPosition).state;
    blocksFromState();
    render();
    $(blockRows ? 'block-0-start' : 'heatStart').focus();
  }

  // ---- Report ----

  function today() {
    const now = new Date();
    return `${now.getDate()}. ${now.getMonth() + 1}. ${now.getFullYear()}`;
  }

  // The design file it was opened from or saved to; otherwise the preset
  // curve it is, or entered by hand.
  function reportSource() {
    if (fileSource)
      return fileSource;
    const number = core.presetNumber(state);
    return number > 0 ? 'předvolba ' + number : 'zadáno ručně';
  }

  function buildReport() {
    const place = $('report');
    place.textContent = '';
    clearTimeout(reportTimer);
    if (!lastResult)
      return;
    const answer = core.report(state, { caption: $('caption').value, source: reportSource(), date: today(),
      program: core.programName() }, measure);
    if (answer.problem)
      return;
    answer.pages.forEach((page, index) => {
      const sheet = document.createElement('div');
      sheet.className = 'sheet';
      sheet.appendChild(pageSvg(page, answer.width, answer.height, `Protokol výpočtu, strana ${index + 1}`));
      place.appendChild(sheet);
    });
  }

  // The report is laid out once the edits pause, so that typing never waits
  // for it; Print lays it out again in any case.
  let reportTimer = null;
  function scheduleReport() {
    clearTimeout(reportTimer);
    reportTimer = setTimeout(buildReport, 150);
  }

  // ---- Start ----

  function start(loaded) {
    core = loaded;
    const blank = { periodEnd: '24,0', krok: '0,500', cold: '10', outlet: '55', losses: '50',
      heatStart: '00,00', heatEnd: '24,0', heatingBlocks: '', pridanKonec: false, rows: [] };
    state = core.loadPreset(blank, 1).state;
    designFromLink();

    for (const key of parameterKeys)
      attachEdit($(key), key, (base, typed) => core.setParameter(base, key, typed));
    $('preset').addEventListener('change', () => {
      const number = Number($('preset').value);
      if (number > 0)
        loadPreset(number);
    });
    $('add-row').addEventListener('click', () => {
      fileSource = '';
      if (commit(core.addRow(state))) {
        const last = state.rows.length - 1 - (state.pridanKonec ? 1 : 0);
        const input = $(`row-${last}-end`);
        if (input)
          input.focus();
      }
    });
    $('open-file').addEventListener('change', (event) => {
      openFile(event.target.files[0]);
      event.target.value = '';
    });
    document.addEventListener('dragover', (event) => { event.preventDefault(); document.body.classList.add('dropping'); });
    document.addEventListener('dragleave', () => document.body.classList.remove('dropping'));
    document.addEventListener('drop', (event) => {
      event.preventDefault();
      document.body.classList.remove('dropping');
      openFile(event.dataTransfer.files[0]);
    });
    $('show-blocks').addEventListener('click', openBlocks);
    $('add-block').addEventListener('click', addBlock);
    $('one-window').addEventListener('click', backToOneWindow);
    $('save-design').addEventListener('click', saveDesign);
    $('print').addEventListener('click', () => window.print());
    window.addEventListener('beforeprint', buildReport);
    $('caption').addEventListener('input', scheduleReport);
    window.addEventListener('hashchange', () => {
      if (designFromLink())
        render();
    });
    $('show-variants').addEventListener('click', () => {
      variantsShown = !variantsShown;
      $('variants').hidden = !variantsShown;
      $('show-variants').setAttribute('aria-expanded', String(variantsShown));
      $('show-variants').textContent = variantsShown ? 'Skrýt varianty' : 'Zobrazit varianty';
      if (variantsShown)
        renderVariants();
    });
    $('length-filter').addEventListener('input', () => {
      if (variantsShown)
        renderVariants();
    });
    $('variants-table').tBodies[0].addEventListener('click', (event) => {
      const button = event.target.closest('button[data-variant]');
      if (button && variantsData)
        applyVariant(variantsData.variants[Number(button.dataset.variant)]);
    });
    for (const button of $('variants-table').querySelectorAll('button[data-sort]')) {
      button.addEventListener('click', () => {
        const key = button.dataset.sort;
        variantsSort = { key, ascending: variantsSort.key === key ? !variantsSort.ascending : true };
        renderVariants();
      });
    }
    render();
    // The benchmark reads how long the page took to its first figures.
    performance.mark('termiva-first-result');
    document.body.dataset.ready = 'true';
  }

  window.TermivaCore().then(start);
})();
