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
  let savedText = '';  // the design as last opened, saved or started, as its file would hold it
  let savedName = '';  // the design file it was opened from or saved to, '' for none
  // The rows the demand form last gave and the building in words, which the
  // report names while the rows stand as they were worked out; null before.
  let workedOut = null;
  let editBase = null;  // the design as it was when the field being typed in took the focus
  const fieldErrors = new Map();  // field id -> Czech message
  let checkMarked = [];  // the fields the design's check marked last
  const partners = new Map();  // field id -> the other fields its refusal marked
  let lastResult = null;
  let variantsShown = false;
  let variantsSort = { key: null, ascending: true };
  let variantsData = null;
  let blockRows = null;  // the blocks' fields as typed, {start, end} each; null for the one window
  let blocksRead = null;  // the core's last reading of them that held: text, hours, the times as shown
  let blocksRefused = false;  // the latest reading refused a field
  let beforeBlocks = null;  // the design as it was when the blocks took over, for its one window

  // ---- Measuring and drawing what the core lays out ----

  // A text's width depends on its text and look alone; the core asks for
  // the same few dozen at each keystroke, and setting the canvas's font
  // costs more than the measuring.
  const measureContext = document.createElement('canvas').getContext('2d');
  const measuredWidths = new Map();
  function measure(text, size, bold) {
    const key = (bold ? 'b' : 'n') + size + ' ' + text;
    let width = measuredWidths.get(key);
    if (width === undefined) {
      measureContext.font = (bold ? 'bold ' : '') + size + 'px ' + fontFamily;
      width = measureContext.measureText(text).width;
      measuredWidths.set(key, width);
    }
    return width;
  }

  function svgElement(name, attributes) {
    const element = document.createElementNS(svgNs, name);
    for (const [key, value] of Object.entries(attributes || {}))
      element.setAttribute(key, value);
    return element;
  }

  // Only what differs is written: an unchanged attribute or text set again
  // still costs the browser its style and layout.
  function setAttributes(element, attributes) {
    for (const [key, value] of Object.entries(attributes)) {
      const text = String(value);
      if (element.getAttribute(key) !== text)
        element.setAttribute(key, text);
    }
  }

  function setContent(element, text) {
    if (element.textContent !== text)
      element.textContent = text;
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
    drawPage({ svg, lines: [], polylines: [], texts: [] }, page);
    return svg;
  }

  // A page drawn again over the elements of the last one, each kind in its
  // place: lines, then polylines, then texts. `view` keeps them by kind.
  function drawPage(view, page) {
    const kinds = [
      ['lines', 'line', page.lines, (line) => ({ x1: line.x1, y1: line.y1, x2: line.x2, y2: line.y2, class: 'line-' + line.style })],
      ['polylines', 'polyline', page.polylines, (line) => ({ points: pairs(line.points), class: 'line-' + line.style })],
      ['texts', 'text', page.texts, (text) => ({
        x: text.x, y: text.y, 'text-anchor': text.anchor, 'font-size': text.size,
        'font-weight': text.bold ? 'bold' : 'normal', class: text.onWhite ? 'on-white' : '',
      })],
    ];
    kinds.forEach(([kind, name, items, attributes], k) => {
      const elements = view[kind];
      while (elements.length > items.length)
        elements.pop().remove();
      // New ones go after the last of their kind, before the next kinds.
      const next = () => kinds.slice(k + 1).map(([later]) => view[later][0]).find(Boolean) || null;
      items.forEach((item, i) => {
        if (i === elements.length)
          elements.push(view.svg.insertBefore(document.createElementNS(svgNs, name), next()));
        setAttributes(elements[i], attributes(item));
        if (kind === 'texts')
          setContent(elements[i], item.text);
      });
    });
  }

  // ---- Fields and their messages ----

  function setError(id, message) {
    fieldErrors.set(id, message);
    showError(id, message);
  }

  function clearPartners(id) {
    for (const other of partners.get(id) || [])
      if (!fieldErrors.has(other))
        showError(other, '');
    partners.delete(id);
  }

  function clearError(id) {
    clearPartners(id);
    fieldErrors.delete(id);
    showError(id, '');
  }

  function showError(id, message) {
    const input = $(id);
    const place = $(id + '-error');
    if (place)
      setContent(place, message);
    if (input) {
      if (message)
        input.setAttribute('aria-invalid', 'true');
      else
        input.removeAttribute('aria-invalid');
    }
  }

  // A value field takes the focus with its whole text selected, by key or
  // by pointer, so that what is typed replaces it; a press into the field
  // already holding the focus places the caret as usual. The caption is a
  // free text added to, not a value.
  function isValueField(element) {
    return element instanceof HTMLInputElement && element.type === 'text' && element.id !== 'caption';
  }

  function selectWhole(event) {
    if (isValueField(event.target))
      event.target.select();
  }

  function focusSelected(event) {
    const field = event.target;
    if (event.button === 0 && isValueField(field) && field !== document.activeElement) {
      event.preventDefault();  // the press would place the caret after the focus selected all
      field.focus();
    }
  }

  function fieldText(key) {
    return key === 'step' ? String(core.stepMinutes(state)) : state[key];
  }

  // A field shows a new text; the one holding the keyboard keeps its caret
  // when its text stands, and is selected whole when an undo or an opened
  // design changed it under the caret.
  function setText(input, text) {
    if (input.value === text)
      return;
    input.value = text;
    if (input === document.activeElement)
      input.select();
  }

  // `force` redraws the field being typed in too: its design went away.
  function renderParameters(force) {
    for (const key of parameterKeys) {
      const input = $(key);
      if (!force && (fieldErrors.has(key) || (input === document.activeElement && editBase)))
        continue;
      setText(input, fieldText(key));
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

  const cellFields = ['start', 'end', 'volume'];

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

  // The schedule's rows as drawn, each with its own table row. A row of the
  // design keeps its table row while it is the same interval, also when a
  // gap inserts a row before it: the field holding the keyboard is never
  // taken out of the page, so Tab goes on from it as in any form.
  let rowViews = [];  // {row, appended, index, tr, number, cells: {start, end, volume}, remove}

  function newRowView(appended) {
    const view = { appended, index: -1, tr: document.createElement('tr'), cells: {} };
    view.number = document.createElement('th');
    view.number.scope = 'row';
    view.tr.appendChild(view.number);
    if (appended) {
      for (const field of cellFields) {
        view.cells[field] = document.createElement('td');
        view.tr.appendChild(view.cells[field]);
      }
      const td = document.createElement('td');
      td.textContent = 'doplněno do konce periody';
      view.tr.appendChild(td);
      return view;
    }
    for (const field of cellFields) {
      const input = document.createElement('input');
      input.autocomplete = 'off';
      input.inputMode = field === 'volume' ? 'numeric' : 'decimal';
      attachEdit(input, (base, typed) => core.setCell(base, view.index, field, typed), () => ({ row: view.index, field }));
      view.cells[field] = input;
      view.tr.appendChild(inputCell(input));
    }
    const td = document.createElement('td');
    view.remove = document.createElement('button');
    view.remove.type = 'button';
    view.remove.textContent = 'Odebrat';
    view.remove.addEventListener('click', () => {
      const index = view.index;
      commit(core.removeRow(state, index));
      const next = $(`row-${Math.min(index, state.rows.length - 1)}-start`) || $('add-row');
      next.focus();
    });
    td.appendChild(view.remove);
    view.tr.appendChild(td);
    return view;
  }

  function showRowView(view, row, index) {
    view.row = row;
    view.index = index;
    const n = index + 1;
    view.number.textContent = String(n);
    if (view.appended) {
      view.tr.className = 'appended';
      for (const field of cellFields)
        view.cells[field].textContent = row[field];
      return;
    }
    view.tr.className = row.volume === '0' ? 'pause' : '';
    const labels = { start: `Začátek intervalu ${n} [h]`, end: `Konec intervalu ${n} [h]`,
      volume: `Potřeba vody v intervalu ${n} [l]` };
    for (const field of cellFields) {
      const input = view.cells[field];
      const id = `row-${index}-${field}`;
      input.id = id;
      input.nextElementSibling.id = id + '-error';
      input.setAttribute('aria-describedby', id + '-error');
      input.setAttribute('aria-label', labels[field]);
      setText(input, row[field]);
      if (field !== 'volume')
        input.title = core.clockTip(row[field]);
    }
    view.remove.setAttribute('aria-label', `Odebrat interval ${n}`);
  }

  // Which drawn row each row of the design is (-1 for a new one), keeping
  // the most rows in their order. A row is drawn as the same interval when
  // its texts are; the one just typed in, whatever its typed field holds.
  function alignRows(rows, edited) {
    const n = rowViews.length;
    const m = rows.length;
    const same = (i, j) => {
      const view = rowViews[i];
      if (view.appended !== isAppended(j))
        return false;
      if (view.appended)
        return true;
      return cellFields.every((field) => (edited && edited.row === i && edited.field === field) ||
        view.row[field] === rows[j][field]);
    };
    const most = Array.from({ length: n + 1 }, () => new Array(m + 1).fill(0));
    for (let i = n - 1; i >= 0; --i)
      for (let j = m - 1; j >= 0; --j)
        most[i][j] = Math.max(most[i + 1][j], most[i][j + 1], same(i, j) ? most[i + 1][j + 1] + 1 : 0);
    const from = new Array(m).fill(-1);
    for (let i = 0, j = 0; i < n && j < m;) {
      if (same(i, j) && most[i][j] === most[i + 1][j + 1] + 1)
        from[j++] = i++;
      else if (most[i + 1][j] >= most[i][j + 1])
        ++i;
      else
        ++j;
    }
    return from;
  }

  // `edited` names the cell just typed in ({row, field}, the row as drawn).
  function renderSchedule(edited) {
    const body = $('schedule').tBodies[0];
    for (const id of [...fieldErrors.keys()])
      if (id.startsWith('row-'))
        clearError(id);
    const from = alignRows(state.rows, edited);
    const kept = new Set(from);
    for (let i = 0; i < rowViews.length; ++i)
      if (!kept.has(i))
        rowViews[i].tr.remove();
    // Kept rows stay in their order: new ones go in between, none moves.
    let previous = null;
    rowViews = state.rows.map((row, index) => {
      const view = from[index] >= 0 ? rowViews[from[index]] : newRowView(isAppended(index));
      showRowView(view, row, index);
      if (from[index] < 0)
        body.insertBefore(view.tr, previous ? previous.nextSibling : body.firstChild);
      previous = view.tr;
      return view;
    });
    $('add-row').disabled = !state.pridanKonec;
  }

  // A field typed over: each keystroke is read from the design as it was
  // when the field took the focus, so that rows a gap inserts do not move
  // the row being typed in; leaving the field shows the texts as held, and
  // the typing becomes one step to undo. `cell` names a schedule cell.
  function attachEdit(input, change, cell) {
    input.addEventListener('focus', () => { editBase = state; });
    input.addEventListener('input', () => {
      const answer = change(editBase || state, input.value);
      clearPartners(input.id);
      if (answer.problem) {
        // A refused text leaves the design as it was before the field was
        // typed in, not as its first keys had it.
        state = editBase || state;
        setError(input.id, answer.problem);
        // The other field it does not go with shows the message too.
        const others = fieldIds(answer).filter((id) => id !== input.id);
        for (const id of others)
          showError(id, answer.problem);
        partners.set(input.id, others);
      } else {
        clearError(input.id);
        state = answer.state;
      }
      typedUpdate();
    });
    input.addEventListener('change', () => {
      editBase = null;
      if (!fieldErrors.has(input.id))
        render({ edited: cell && cell() });
      edited();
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
    input.autocomplete = 'off';
    input.inputMode = 'decimal';
    input.setAttribute('aria-label', label);
    input.setAttribute('aria-describedby', id + '-error');
    input.addEventListener('input', () => {
      blockRows[index][field] = input.value;
      readBlocks(true);
      renderBlocksSummary();
      typedUpdate();
    });
    // Leaving a field shows the times as the core read them.
    input.addEventListener('change', () => {
      if (!blocksRefused && blocksRead) {
        blockRows = blocksRead.rows.map((row) => ({ ...row }));
        blockRows.forEach((row, i) => {
          for (const key of ['start', 'end'])
            $(`block-${i}-${key}`).value = row[key];
        });
      }
      edited();
    });
    return inputCell(input);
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
    if (take)
      state = answer.state;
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

  // A block's table row; its fields stay while the block is there.
  function newBlockRow(index) {
    const n = index + 1;
    const tr = document.createElement('tr');
    const number = document.createElement('th');
    number.scope = 'row';
    number.textContent = String(n);
    tr.appendChild(number);
    for (const [field, label] of [['start', `Začátek bloku ${n} [h]`], ['end', `Konec bloku ${n} [h]`]])
      tr.appendChild(blockInput(index, field, label));
    const td = document.createElement('td');
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.textContent = 'Odebrat';
    remove.setAttribute('aria-label', `Odebrat blok ${n}`);
    remove.addEventListener('click', () => {
      blockRows.splice(index, 1);
      readBlocks(true);
      render();
      edited();
      $(`block-${Math.min(index, blockRows.length - 1)}-start`).focus();
    });
    td.appendChild(remove);
    tr.appendChild(td);
    return tr;
  }

  // The blocks' rows updated where they stand, so that the field holding
  // the keyboard stays in the page.
  function renderBlocks() {
    const open = blockRows !== null;
    $('blocks-editor').hidden = !open;
    for (const field of document.querySelectorAll('.window-field'))
      field.hidden = open;
    $('show-blocks').setAttribute('aria-expanded', String(open));
    renderBlocksSummary();
    const body = $('blocks-table').tBodies[0];
    const count = open ? blockRows.length : 0;
    while (body.rows.length > count)
      body.lastElementChild.remove();
    for (let index = 0; index < count; ++index) {
      if (index === body.rows.length)
        body.appendChild(newBlockRow(index));
      body.rows[index].querySelector('button').hidden = count < 2;
      for (const field of ['start', 'end']) {
        const id = `block-${index}-${field}`;
        setText($(id), blockRows[index][field]);
        showError(id, fieldErrors.get(id) || '');
      }
    }
    showError('blocks', fieldErrors.get('blocks') || '');
    $('add-block').disabled = open && blockRows.length >= maxBlocks;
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
    render();
    edited();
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

  const chartBox = { width: 520, height: 300 };
  let chartView = null;  // the result chart drawn, as drawPage keeps it

  // The figures, table and chart updated where they stand.
  function showFigures(result) {
    setContent($('energy'), result ? result.energyText : '');
    setContent($('volume'), result ? 'Objem: ' + result.volumeText : '');
    setContent($('power'), result ? 'Výkon: ' + result.powerText : '');
    setContent($('note'), result && result.zeroTotalHeat ?
      'Rozpis neobsahuje žádný odběr vody, potřeba tepla je nulová: zásobník ani ohřev nejsou potřeba.' : '');
    const body = $('result-table').tBodies[0];
    const rows = result ? result.rows : [];
    while (body.rows.length > rows.length)
      body.lastElementChild.remove();
    rows.forEach((row, index) => {
      let tr = body.rows[index];
      if (!tr) {
        tr = body.insertRow();
        tr.insertCell();
        tr.insertCell();
      }
      setContent(tr.cells[0], row.startShown + ' – ' + row.endShown);
      setContent(tr.cells[1], row.volumeShown);
    });
    if ($('result-table').hidden !== !result)
      $('result-table').hidden = !result;
    if ($('chart-figure').hidden !== !result)
      $('chart-figure').hidden = !result;
    const drawing = result && result.chart;
    if (!drawing) {
      $('chart').textContent = '';
      chartView = null;
      return;
    }
    const supply = result.heatingBlocks.length ? 'dodávka v blocích ohřevu' : 'přímka dodávky';
    const label = `Graf: součtová křivka odběru, ${supply} a ${result.energyText}`;
    if (!chartView) {
      const svg = pageSvg({ lines: [], polylines: [], texts: [] }, chartBox.width, chartBox.height, label);
      chartView = { svg, lines: [], polylines: [], texts: [] };
      $('chart').appendChild(svg);
    }
    setAttributes(chartView.svg, { 'aria-label': label });
    drawPage(chartView, drawing);
  }

  // The address holds the design. A design opened becomes an entry of the
  // browser's history of its own, so that Back returns to the one before;
  // edits rewrite the entry they are made in, together with what the design
  // was last saved as, which Back and Forward bring back with it.
  let linkAction = 'replace';  // 'push' once a design was opened
  let shownLink = '';  // the address of the design on the page
  let triedLink = '';  // an address whose design could not be opened

  function historyData() {
    return { saved: savedText, name: savedName };
  }

  // While a field is typed in, the address is rewritten after the frame
  // that shows the keystroke's figures: a browser takes milliseconds to
  // rewrite a long address, which the figures need not wait for. Leaving the
  // field, saving, sharing or leaving the page writes it at once.
  let pendingLink = null;
  let typing = false;  // the update under way is a keystroke's

  // A keystroke's update: its address waits for the frame.
  function typedUpdate() {
    typing = true;
    try {
      update();
    } finally {
      typing = false;
    }
  }

  function flushLink() {
    if (pendingLink === null)
      return;
    const text = pendingLink;
    pendingLink = null;
    updateLink(text);
  }

  function updateLink(designText) {
    if (typing && linkAction === 'replace') {
      if (pendingLink === null)
        requestAnimationFrame(() => setTimeout(flushLink, 0));
      pendingLink = designText;
      return;
    }
    pendingLink = null;
    const hash = hashKey + encodeURIComponent(designText);
    const data = history.state;
    if (linkAction === 'push' && location.hash !== hash)
      history.pushState(historyData(), '', hash);
    else if (location.hash !== hash || !data || data.saved !== savedText || data.name !== savedName)
      history.replaceState(historyData(), '', hash);
    shownLink = hash;
    triedLink = '';
  }

  // The figures of the design as it now stands, or the message that keeps
  // them away.
  function update() {
    // The caption is part of the design (its file and its link), typed
    // apart from the edits that undo takes back.
    const caption = $('caption').value.trim();
    if ((state.caption || '') !== caption)
      state = { ...state, caption };
    let scheduleProblem = '';
    let problem = '';
    let total = '';
    for (const key of ['cold', 'heatEnd', 'blocks', ...checkMarked])
      if (!fieldErrors.has(key) && $(key))
        showError(key, '');
    checkMarked = [];
    if (fieldErrors.size > 0) {
      lastResult = null;
      showFigures(null);
      problem = 'Opravte zvýrazněné údaje.';
      // The link holds the design as it stands, never a refused text's first keys.
      const saved = core.saveDesign(state);
      if (saved.text)
        updateLink(saved.text);
    } else {
      const answer = core.calculateWithChart(state, chartBox.width, chartBox.height, measure);
      if (answer.problem) {
        lastResult = null;
        showFigures(null);
        problem = answer.problem;
        const fields = fieldIds(answer);
        const where = problemPlace(answer);
        // The message stands at every field it concerns, both of two that
        // do not go together.
        for (const id of fields)
          showError(id, answer.problem);
        checkMarked = fields;
        if (fields.length === 0 && where === 'schedule')
          scheduleProblem = answer.problem;
        else if (fields.length === 0)
          showError(where, answer.problem);
        const saved = core.saveDesign(state);
        if (saved.text)
          updateLink(saved.text);
      } else {
        lastResult = answer;
        total = answer.totalVolume;
        showFigures(answer);
        updateLink(answer.designText);
        scheduleReport();
      }
    }
    setContent($('schedule-error'), scheduleProblem);
    setContent($('problem'), problem);
    setContent($('total'), total);
    linkAction = 'replace';
    if (variantsShown && fieldErrors.size > 0)
      clearVariants('Opravte zvýrazněné údaje.');
    else if (variantsShown && typing)
      renderVariantsAfterFrame();
    else if (variantsShown)
      renderVariants();
    if (present)
      showUndo();
  }

  // The design as a design file holds it; one that cannot be written is
  // told apart by its fields.
  function designText(design) {
    const answer = core.saveDesign(design);
    return answer.problem ? 'neuložitelný ' + JSON.stringify(design) : answer.text;
  }

  function hasUnsavedWork() {
    return designText(state) !== savedText;
  }

  // A field taken out of the page, or hidden, hands the keyboard to the
  // field now in its place rather than to the page's body.
  function focusNear(id) {
    const place = /^(row|block)-(\d+)-(\w+)$/.exec(id);
    let next = $(id);
    if (place) {
      const count = place[1] === 'row' ? state.rows.length : (blockRows ? blockRows.length : 0);
      next = $(`${place[1]}-${Math.min(Number(place[2]), count - 1)}-${place[3]}`) ||
        $(place[1] === 'row' ? 'add-row' : 'heatStart');
    } else if (id === 'heatStart' || id === 'heatEnd') {
      next = blockRows ? $('block-0-start') : $(id);
    }
    if (next && !next.disabled && !next.closest('[hidden]'))
      next.focus();
  }

  // `how.edited` names the schedule cell just left ({row, field}, as drawn);
  // `how.force` redraws the field being typed in too.
  function render(how = {}) {
    const focused = document.activeElement;
    renderParameters(how.force);
    renderSchedule(how.edited);
    renderBlocks();
    update();
    if (focused && focused !== document.body && (!focused.isConnected || focused.closest('[hidden]')))
      focusNear(focused.id);
  }

  // An edit made by a button: the design the core answers, one step to undo.
  function commit(answer) {
    if (answer.problem) {
      $('schedule-error').textContent = answer.problem;
      return false;
    }
    state = answer.state;
    render();
    edited();
    return true;
  }

  function clearAllErrors() {
    for (const id of [...fieldErrors.keys()])
      clearError(id);
  }

  // ---- Undo ----

  // The design's states since it was opened or started. Each accepted edit
  // is one step; the keys typed into one field make one step, taken when
  // the field is left or when Ctrl+Z is pressed in it. A new edit drops
  // what was undone.
  const undoLimit = 500;
  let past = [];  // the steps before, oldest first
  let future = [];  // the steps undone, the next to redo last
  let present = null;  // the design as the last step left it

  function snapshot() {
    return { state, beforeBlocks, key: JSON.stringify(state) };
  }

  function typingPending() {
    return JSON.stringify(state) !== present.key;
  }

  function newUndoHistory() {
    past = [];
    future = [];
    present = snapshot();
    showUndo();
  }

  function edited() {
    flushLink();
    if (typingPending()) {
      past.push(present);
      if (past.length > undoLimit)
        past.shift();
      future = [];
      present = snapshot();
    }
    showUndo();
  }

  function showUndo() {
    const typing = typingPending();
    const can = { undo: past.length > 0 || typing, redo: future.length > 0 && !typing };
    // A button that goes out of use hands the keyboard to the other one.
    for (const [id, other] of [['undo', 'redo'], ['redo', 'undo']])
      if (!can[id] && $(id) === document.activeElement && can[other])
        $(other).focus();
    $('undo').disabled = !can.undo;
    $('redo').disabled = !can.redo;
  }

  // A step's design back on the page with every field redrawn; the field
  // holding the keyboard keeps it.
  function restore(step) {
    clearAllErrors();
    state = step.state;
    blocksFromState();
    beforeBlocks = step.beforeBlocks;
    if (editBase)
      editBase = state;
    render({ force: true });
    showUndo();
  }

  // Undo takes the step from `past`, redo from `future`.
  function stepTo(from, to) {
    to.push(present);
    present = from.pop();
    restore(present);
  }

  function undo() {
    edited();
    if (past.length > 0)
      stepTo(past, future);
    else if (fieldErrors.size > 0)
      restore(present);  // a refused text alone: the fields as the design holds them
  }

  function redo() {
    edited();
    if (future.length > 0)
      stepTo(future, past);
  }

  // Ctrl+Z undoes the design's last edit in every field of the design; the
  // caption and the length filter are no part of the design and keep the
  // browser's own undo of their text.
  function undoKeys(event) {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || $('unsaved').open)
      return;
    const key = event.key.toLowerCase();
    const again = (key === 'y' && !event.shiftKey) || (key === 'z' && event.shiftKey);
    if ((key !== 'z' && !again) || event.target.id === 'caption' || event.target.id === 'length-filter')
      return;
    event.preventDefault();
    if (again)
      redo();
    else
      undo();
  }

  // ---- Presets, files and links ----

  // Before another design takes the page's place: over work not saved since
  // the design was opened, saved or started, the desktop program's question
  // with its three answers. True when the other design may come.
  async function keepUnsavedWork() {
    if (!hasUnsavedWork())
      return true;
    const answer = await ask();
    if (answer === 'save')
      return saveDesign();
    return answer === 'discard';
  }

  // The question as a modal dialog: Uložit first, Escape for Zrušit.
  function ask() {
    const dialog = $('unsaved');
    if (dialog.open)
      return Promise.resolve('cancel');
    dialog.returnValue = '';
    dialog.showModal();
    return new Promise((resolve) =>
      dialog.addEventListener('close', () => resolve(dialog.returnValue || 'cancel'), { once: true }));
  }

  // A design opened (a file, a preset, a link) takes the page with an undo
  // history of its own; `push` makes it an entry of the browser's history,
  // `saved` is what an entry of it was last saved as.
  function takeDesign(opened, { name = '', push = false, saved = null } = {}) {
    clearAllErrors();
    state = opened;
    $('caption').value = state.caption || '';
    savedText = saved ? saved.saved : designText(state);
    savedName = saved ? saved.name : name;
    blocksFromState();
    if (editBase)
      editBase = state;
    newUndoHistory();
    linkAction = push ? 'push' : 'replace';
    render({ force: true });
  }

  function loadPreset(number) {
    const answer = core.loadPreset(state, number);
    if (answer.problem) {
      $('schedule-error').textContent = answer.problem;
      return;
    }
    takeDesign(answer.state, { push: true });
    $('preset-warning').textContent = answer.warning ? 'Upozornění: ' + answer.warning : '';
  }

  // "podle počtu osob…": the day worked out from the building, by persons
  // or by the doses of the table, shown at each key; Použít makes it a new
  // design after the unsaved-work question. A refusal stands at its field.
  const personsFields = ['demand-persons', 'demand-litres', 'demand-flats'];
  const shareFields = [0, 1, 2, 3].map((i) => 'demand-share-' + i);
  let doseKeys = [];
  const doseField = (key) => 'demand-dose-' + key;
  const demandFieldOf = {
    persons: () => 'demand-persons', litresPerPerson: () => 'demand-litres', flats: () => 'demand-flats',
    doseCount: (index) => doseField(doseKeys[index]), profileShare: (index) => shareFields[index],
  };

  // The table of doses as the core has it: each group of activities under
  // its heading, each activity with its dose under its name.
  function buildDoseRows() {
    const body = $('demand-doses').tBodies[0];
    const table = core.doseTable();
    doseKeys = table.map((row) => row.key);
    let group = '';
    for (const row of table) {
      if (row.group && row.group !== group) {
        const heading = document.createElement('th');
        heading.colSpan = 3;
        heading.scope = 'rowgroup';
        heading.textContent = row.group;
        body.insertRow().appendChild(heading);
      }
      group = row.group;
      const tr = body.insertRow();
      tr.className = row.group ? 'in-group' : '';
      const name = document.createElement('th');
      name.scope = 'row';
      const dose = document.createElement('span');
      dose.className = 'dose';
      dose.textContent = row.dose;
      name.append(row.name, dose);
      tr.appendChild(name);
      const input = document.createElement('input');
      input.id = doseField(row.key);
      input.inputMode = 'numeric';
      input.autocomplete = 'off';
      input.setAttribute('aria-label', 'Dávek za den: ' + row.activity);
      input.setAttribute('aria-describedby', input.id + '-error');
      const error = document.createElement('span');
      error.className = 'error';
      error.id = input.id + '-error';
      tr.insertCell().append(input, error);
      tr.insertCell().id = 'demand-dose-litres-' + row.key;
      input.addEventListener('input', showDemand);
    }
  }

  const byDoses = () => $('demand-way-doses').checked;

  function demandAnswer() {
    const value = (id) => $(id).value;
    const shares = shareFields.map(value);
    if (byDoses())
      return core.demandByDoses(doseKeys.map((key) => value(doseField(key))), shares);
    return core.demandByPersons(...personsFields.map(value), shares);
  }

  function showDemand() {
    const answer = demandAnswer();
    for (const id of [...personsFields, ...shareFields, ...doseKeys.map(doseField)])
      showError(id, '');
    if (answer.problem)
      for (const field of answer.fields)
        showError(demandFieldOf[field.kind](field.index), answer.problem);
    for (let i = 0; i < 4; ++i)
      $('demand-litres-' + i).textContent = answer.problem ? '' : String(answer.rows[i]);
    doseKeys.forEach((key, i) => {
      $('demand-dose-litres-' + key).textContent = answer.doseLitres ? String(answer.doseLitres[i]) : '';
    });
    $('demand-basis').textContent = answer.problem ? '' : answer.said;
  }

  function showWay() {
    $('demand-persons-part').hidden = byDoses();
    $('demand-doses-part').hidden = !byDoses();
    showDemand();
  }

  function showDemandForm(shown) {
    $('demand').hidden = !shown;
    if (shown) {
      if (doseKeys.length === 0)
        buildDoseRows();
      // A design made from persons, or opened with them, opens the form with them.
      if (state.persons) {
        personsFields.forEach((id, i) => { $(id).value = String(state.persons[i]); });
        $('demand-way-persons').checked = true;
      }
      showWay();
      $(byDoses() ? doseField(doseKeys[0]) : 'demand-persons').focus();
    } else {
      $('preset').value = String(core.presetNumber(state));
    }
  }

  async function applyDemand() {
    const answer = demandAnswer();
    if (answer.problem) {
      showDemand();
      return;
    }
    if (!(await keepUnsavedWork()))
      return;
    $('preset-warning').textContent = '';
    showDemandForm(false);
    workedOut = { state: answer.state, source: answer.source };
    takeDesign(answer.state, { push: true });
  }

  // `done` tells of something done rather than refused.
  function showFileMessage(text, done = false) {
    const place = $('file-message');
    place.textContent = text;
    place.hidden = !text;
    place.classList.toggle('done', done);
  }

  async function openDesignBytes(bytes, name) {
    const answer = core.openDesign(bytes);
    if (answer.problem) {
      showFileMessage('Návrh nelze otevřít.\n' + name + ': ' + answer.problem);
      return;
    }
    if (!(await keepUnsavedWork()))
      return;
    showFileMessage('');
    $('preset-warning').textContent = '';
    takeDesign(answer.state, { name, push: true });
  }

  function openFile(file) {
    if (!file)
      return;
    file.arrayBuffer().then((buffer) => openDesignBytes(new Uint8Array(buffer), file.name));
  }

  // True when the design was saved.
  function saveDesign() {
    flushLink();
    const answer = core.saveDesign(state);
    if (answer.problem) {
      showFileMessage('Návrh nelze uložit: ' + answer.problem);
      return false;
    }
    showFileMessage('');
    savedText = answer.text;
    savedName = 'navrh.tuv';
    history.replaceState(historyData(), '', location.href);
    const blob = new Blob([answer.text], { type: 'application/x-termiva-navrh' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = 'navrh.tuv';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    return true;
  }

  // The design sent on: on a phone through the system's share sheet, as
  // its link and its file; where the browser cannot share, the link is
  // copied for pasting.
  async function shareDesign() {
    flushLink();
    const answer = core.saveDesign(state);
    if (answer.problem) {
      showFileMessage('Návrh nelze sdílet: ' + answer.problem);
      return;
    }
    showFileMessage('');
    const url = location.href;
    const file = new File([answer.text], 'navrh.tuv', { type: 'application/x-termiva-navrh' });
    const data = { title: 'Termiva – návrh zásobníku', url };
    if (navigator.canShare && navigator.canShare({ files: [file] }))
      data.files = [file];
    if (navigator.share) {
      try {
        await navigator.share(data);
      } catch (error) {
        // Dismissing the share sheet is no fault.
        if (error.name !== 'AbortError')
          showFileMessage('Návrh nelze sdílet: ' + error.message);
      }
      return;
    }
    try {
      await navigator.clipboard.writeText(url);
      showFileMessage('Odkaz na návrh je zkopírován do schránky.', true);
    } catch (error) {
      showFileMessage('Odkaz nelze zkopírovat; zkopírujte adresu stránky.');
    }
  }

  // The design of the address, at the start and when the address changes
  // (Back, Forward, a link typed in); the entry of the browser's history
  // keeps what it was last saved as.
  function designFromLink() {
    if (!location.hash.startsWith(hashKey))
      return false;
    triedLink = location.hash;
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
    const data = history.state;
    takeDesign(answer.state, { saved: data && typeof data.saved === 'string' ? data : null });
    return true;
  }

  function followLink() {
    if (location.hash !== shownLink && location.hash !== triedLink)
      designFromLink();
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

  // While a field is typed in, the windows follow in the frame after the
  // one that shows the keystroke's figures: computing and listing two
  // thousand windows and more would hold that frame back. Keys typed
  // before then are listed once, for the design as the last left it.
  let variantsPending = false;
  function renderVariantsAfterFrame() {
    if (variantsPending)
      return;
    variantsPending = true;
    requestAnimationFrame(() => setTimeout(() => {
      if (variantsPending && variantsShown)
        renderVariants();
      variantsPending = false;
    }, 0));
  }

  function clearVariants(message) {
    variantsPending = false;
    variantsData = null;
    variantRows = null;
    $('variants-table').tBodies[0].textContent = '';
    $('variants-chart').textContent = '';
    $('variants-problem').textContent = message;
    $('best-start').textContent = '';
  }

  // The windows of the design as it stands: a length typed into the filter
  // or a column sorted shows the same windows again.
  let variantsComputed = { key: null, answer: null };

  // Every window's texts come from the core: digits, commas, letters and
  // "–", nothing that needs escaping in markup.
  function renderVariants() {
    variantsPending = false;
    const key = JSON.stringify(state);
    if (variantsComputed.key !== key) {
      const computed = core.variants(state);
      if (!computed.problem)
        computed.variants = JSON.parse(computed.variantsJson);
      variantsComputed = { key, answer: computed, texts: new Map() };
    }
    const answer = variantsComputed.answer;
    if (answer.problem) {
      clearVariants(answer.problem);
      return;
    }
    $('variants-problem').textContent = answer.zeroTotalHeat ?
      'Celkové teplo je 0 kWh: žádné okno ohřevu nepotřebuje zásobník ani výkon.' : '';
    const body = $('variants-table').tBodies[0];
    variantsData = answer;
    const length = chosenLength();
    const best = length !== null && length >= 0 ? core.bestStart(answer.variants, length, false) : -1;
    const bestText = $('best-start');
    if (length === null) {
      bestText.textContent = 'Zadejte délku ohřevu, například 8 pro osmihodinové okno nízkého tarifu.';
    } else if (length < 0) {
      bestText.textContent = `Délka ohřevu musí být násobkem 0,5 h od 0,5 do ${answer.periodLengthText} h.`;
    } else if (best >= 0) {
      // Across midnight included; when a window of the day needs less, the
      // least across midnight is named too, since a night tariff leaves no
      // other choice.
      const night = answer.variants[best].acrossMidnight ? -1 : core.bestStart(answer.variants, length, true);
      const [v, w] = variantTextsOf([best, night]);
      const results = (t) => `${t.energyText}, objem ${t.volumeText}, výkon ${t.powerText}`;
      let text = `Nejmenší zásobník pro ${v.length} h: ${v.window} h, ${results(v)}`;
      if (w)
        text += `\nNejmenší přes půlnoc: ${w.window} h, ${results(w)}`;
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
    variantRows = { indices, best, marks, drawn: new Map() };
    body.textContent = '';
    $('variants-table').setAttribute('aria-rowcount', String(indices.length + 1));
    drawVariantRows();
    drawVariantsChart(answer, length, best);
    if (variantRows.top)
      requestAnimationFrame(() => setTimeout(measureVariantRows, 0));
  }

  // A long list draws the rows in its box's view and a margin either side,
  // between two empty rows as tall as the rows not drawn; scrolling, by
  // wheel, finger or Tab through the "Použít" buttons, draws the rows that
  // come into view. The row holding the keyboard stays in the page.
  const rowsDrawnWhole = 200;
  const rowsMargin = 40;
  let variantRows = null;  // {indices, best, marks, drawn: list position -> tr, first, last}
  let variantRowHeight = 0;  // px, measured on a row drawn
  const variantsScroll = { top: 0, header: 0 };  // px, as the box was last scrolled

  // The windows' texts by their indices, asked of the core once each.
  function variantTextsOf(indices) {
    const texts = variantsComputed.texts;
    const missing = indices.filter((i) => i >= 0 && !texts.has(i));
    if (missing.length > 0)
      core.variantTexts(missing).forEach((t, k) => texts.set(missing[k], t));
    return indices.map((i) => texts.get(i) || null);
  }

  function variantRow(position, v) {
    const { indices, best, marks } = variantRows;
    const i = indices[position];
    const figures = variantsData.variants[i];
    const tr = document.createElement('tr');
    if (i === best)
      tr.className = 'best';
    tr.setAttribute('aria-rowindex', String(position + 2));
    tr.innerHTML = `<td>${v.window}</td><td>${v.length}</td><td>${v.energy}</td>` +
      `<td>${v.volume}</td><td>${v.power}</td><td>${figures.front ? 'ano' : ''}</td>` +
      (marks ? `<td>${figures.acrossMidnight ? 'ano' : ''}</td>` : '') +
      `<td><button type="button" data-variant="${i}" aria-label="Použít okno ohřevu ${v.window} h">Použít</button></td>`;
    return tr;
  }

  function spacerRow() {
    const tr = document.createElement('tr');
    tr.className = 'spacer';
    tr.setAttribute('aria-hidden', 'true');
    const td = document.createElement('td');
    td.colSpan = 8;
    tr.appendChild(td);
    return tr;
  }

  function drawVariantRows() {
    if (!variantRows)
      return;
    const body = $('variants-table').tBodies[0];
    const rows = variantRows;
    const count = rows.indices.length;
    let first = 0;
    let last = count;
    if (count > rowsDrawnWhole) {
      // The place scrolled to as the last scroll left it: reading the box
      // here would lay the page out once more before its frame.
      const height = variantRowHeight || 24;
      const top = Math.max(0, variantsScroll.top - variantsScroll.header);
      first = Math.max(0, Math.floor(top / height) - rowsMargin);
      last = Math.min(count, Math.ceil((top + window.innerHeight) / height) + rowsMargin);
      first = Math.min(first, Math.max(0, last - 2 * rowsMargin));  // a shorter list than the box was scrolled over
      if (!rows.top) {
        rows.top = spacerRow();
        rows.bottom = spacerRow();
        body.append(rows.top, rows.bottom);
      }
    }
    if (first === rows.first && last === rows.last)
      return;
    for (const [position, tr] of rows.drawn) {
      if (position < first || position >= last) {
        tr.remove();
        rows.drawn.delete(position);
      }
    }
    // Rows go in beside those kept, which never move.
    const wanted = [];
    for (let position = first; position < last; ++position)
      if (!rows.drawn.has(position))
        wanted.push(rows.indices[position]);
    variantTextsOf(wanted);
    let before = rows.top || null;
    for (let position = first; position < last; ++position) {
      let tr = rows.drawn.get(position);
      if (!tr) {
        tr = variantRow(position, variantsComputed.texts.get(rows.indices[position]));
        rows.drawn.set(position, tr);
        if (before)
          before.after(tr);
        else
          body.prepend(tr);
      }
      before = tr;
    }
    rows.first = first;
    rows.last = last;
    sizeSpacers();
  }

  function sizeSpacers() {
    const rows = variantRows;
    if (!rows || !rows.top)
      return;
    const height = variantRowHeight || 24;
    rows.top.firstChild.style.height = `${rows.first * height}px`;
    rows.bottom.firstChild.style.height = `${(rows.indices.length - rows.last) * height}px`;
  }

  // Once a frame has shown the rows, their height is read where it costs no
  // layout of its own, and the rows not drawn take it.
  function measureVariantRows() {
    const rows = variantRows;
    if (!rows || !rows.top || rows.drawn.size === 0)
      return;
    const height = rows.drawn.get(rows.first).getBoundingClientRect().height;
    variantsScroll.header = $('variants-table').tHead.getBoundingClientRect().height;
    if (height > 0 && Math.abs(height - variantRowHeight) > 0.01) {
      variantRowHeight = height;
      sizeSpacers();
    }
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
    // The dots of each look as one path of round ends of no length, the
    // chosen over the rest: thousands of windows are a few elements to lay
    // out and paint.
    const dots = { dot: [], 'dot-front': [], 'dot-chosen': [] };
    variants.forEach((v, i) => {
      const chosen = length !== null && length >= 0 && v.lengthPositions === length;
      if (i !== best)
        dots[chosen ? 'dot-chosen' : v.front ? 'dot-front' : 'dot'].push(`M${x(v.x)} ${y(v.y)}h0`);
    });
    for (const [look, moves] of Object.entries(dots))
      if (moves.length > 0)
        parts.push(`<path d="${moves.join('')}" class="dots ${look}"/>`);
    if (best >= 0)
      parts.push(`<circle cx="${x(variants[best].x)}" cy="${y(variants[best].y)}" r="4" class="dot-best"/>`);
    $('variants-chart').innerHTML = `<svg xmlns="${svgNs}" viewBox="0 0 ${width} ${height}" class="drawing" role="img" ` +
      `aria-label="Graf variant: objem zásobníku proti výkonu ohřevu">${parts.join('')}</svg>`;
  }

  // A window across midnight becomes a block; any other the one window.
  function applyVariant(v) {
    clearError('heatStart');
    clearError('heatEnd');
    state = core.setHeatingWindow(state, v.startPosition, v.endPosition).state;
    blocksFromState();
    render();
    edited();
    $(blockRows ? 'block-0-start' : 'heatStart').focus();
  }

  // ---- Report ----

  function today() {
    const now = new Date();
    return `${now.getDate()}. ${now.getMonth() + 1}. ${now.getFullYear()}`;
  }

  // The design file it was opened from or saved to, while unchanged since;
  // otherwise where its rows came from: { text, inWords }.
  function reportSource() {
    if (savedName && !hasUnsavedWork())
      return { text: savedName, inWords: false };
    return core.scheduleSource(state, workedOut);
  }

  function buildReport() {
    const place = $('report');
    place.textContent = '';
    clearTimeout(reportTimer);
    if (!lastResult)
      return;
    const source = reportSource();
    const answer = core.report(state, { caption: $('caption').value, source: source.text,
      sourceInWords: source.inWords, date: today(), program: core.programName() }, measure);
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

    for (const key of parameterKeys)
      attachEdit($(key), (base, typed) => core.setParameter(base, key, typed));
    document.addEventListener('focusin', selectWhole);
    document.addEventListener('mousedown', focusSelected);
    document.addEventListener('keydown', undoKeys);
    $('undo').addEventListener('click', undo);
    $('redo').addEventListener('click', redo);
    for (const id of [...personsFields, ...shareFields])
      $(id).addEventListener('input', showDemand);
    for (const way of ['demand-way-persons', 'demand-way-doses'])
      $(way).addEventListener('change', showWay);
    $('demand-apply').addEventListener('click', applyDemand);
    $('demand-close').addEventListener('click', () => showDemandForm(false));
    $('preset').addEventListener('change', async () => {
      if ($('preset').value === 'osoby') {
        showDemandForm(true);
        return;
      }
      const number = Number($('preset').value);
      if (number === 0)
        return;
      if (await keepUnsavedWork())
        loadPreset(number);
      else
        $('preset').value = String(core.presetNumber(state));
    });
    $('add-row').addEventListener('click', () => {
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
    $('share').addEventListener('click', shareDesign);
    $('print').addEventListener('click', () => window.print());
    window.addEventListener('beforeprint', buildReport);
    $('caption').addEventListener('input', () => update());
    window.addEventListener('pagehide', flushLink);
    window.addEventListener('popstate', followLink);
    window.addEventListener('hashchange', followLink);
    $('show-variants').addEventListener('click', () => {
      variantsShown = !variantsShown;
      $('variants').hidden = !variantsShown;
      $('show-variants').setAttribute('aria-expanded', String(variantsShown));
      $('show-variants').textContent = variantsShown ? 'Skrýt varianty' : 'Zobrazit varianty';
      variantsScroll.top = 0;  // a box shown again starts at its top
      if (variantsShown)
        renderVariants();
    });
    $('length-filter').addEventListener('input', () => {
      if (variantsShown)
        renderVariants();
    });
    let scrollFrame = 0;
    $('variants-box').addEventListener('scroll', () => {
      if (!scrollFrame) {
        scrollFrame = requestAnimationFrame(() => {
          scrollFrame = 0;
          variantsScroll.top = $('variants-box').scrollTop;
          measureVariantRows();
          drawVariantRows();
        });
      }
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
    if (!designFromLink())
      takeDesign(state);
    // The benchmark reads how long the page took to its first figures.
    performance.mark('termiva-first-result');
    document.body.dataset.ready = 'true';
  }

  // Served over the network, the page keeps its files for use without one;
  // opened from the disk it has them already.
  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol))
    navigator.serviceWorker.register('sw.js').catch(() => {});

  window.TermivaCore().then(start);
})();
