-- The tables of a catalogue; each mode's recipes add the rows.
-- Records read columns by position, so their order is part of the format.

CREATE TABLE productionunit_info (
    product_id INTEGER PRIMARY KEY,
    unit_id INTEGER DEFAULT 0,
    store_id INTEGER DEFAULT 0,
    unit_name TEXT DEFAULT '0',
    text4 TEXT DEFAULT '0',
    base_income TEXT DEFAULT '0',
    production_time INTEGER DEFAULT 0,
    buy_price TEXT DEFAULT '0',
    manager_image INTEGER DEFAULT 0,
    int9 INTEGER DEFAULT 0,
    income_percent INTEGER DEFAULT 0,
    upgrade_price TEXT DEFAULT '0',
    upgrade_percent INTEGER DEFAULT 0,
    manager_price TEXT DEFAULT '0',
    c1 TEXT DEFAULT '0', c2 TEXT DEFAULT '0', c3 TEXT DEFAULT '0', c4 TEXT DEFAULT '0', c5 TEXT DEFAULT '0',
    c6 TEXT DEFAULT '0', c7 TEXT DEFAULT '0', c8 TEXT DEFAULT '0', c9 TEXT DEFAULT '0'
);

CREATE TABLE achivement_info (
    achivement_id INTEGER PRIMARY KEY,
    unit_id INTEGER DEFAULT 0,
    level INTEGER DEFAULT 0,
    target_unit_id INTEGER DEFAULT 0,
    multiplier_type INTEGER DEFAULT 0,
    multiplier_text TEXT DEFAULT '0',
    multiplier_value INTEGER DEFAULT 0,
    c1 TEXT DEFAULT '0', c2 TEXT DEFAULT '0', c3 TEXT DEFAULT '0', c4 TEXT DEFAULT '0', c5 TEXT DEFAULT '0',
    c6 TEXT DEFAULT '0', c7 TEXT DEFAULT '0', c8 TEXT DEFAULT '0', c9 TEXT DEFAULT '0'
);

CREATE TABLE shaft_info (
    shaft_id INTEGER PRIMARY KEY,
    minetype INTEGER DEFAULT 0,
    text2 TEXT DEFAULT '0',
    text3 TEXT DEFAULT '0',
    int4 INTEGER DEFAULT 0,
    working_speed INTEGER DEFAULT 0,
    worker_storage INTEGER DEFAULT 0,
    c1 TEXT DEFAULT '0', c2 TEXT DEFAULT '0', c3 TEXT DEFAULT '0', c4 TEXT DEFAULT '0', c5 TEXT DEFAULT '0',
    c6 TEXT DEFAULT '0', c7 TEXT DEFAULT '0', c8 TEXT DEFAULT '0', c9 TEXT DEFAULT '0'
);

CREATE TABLE fish_info (
    fish_id INTEGER PRIMARY KEY,
    fish_name TEXT DEFAULT '0',
    text2 TEXT DEFAULT '0',
    int3 INTEGER DEFAULT 0,
    int4 INTEGER DEFAULT 0,
    int5 INTEGER DEFAULT 0,
    unlock_level INTEGER DEFAULT 0,
    buy_price TEXT DEFAULT '0',
    base_income TEXT DEFAULT '0',
    c1 TEXT DEFAULT '0', c2 TEXT DEFAULT '0', c3 TEXT DEFAULT '0', c4 TEXT DEFAULT '0', c5 TEXT DEFAULT '0',
    c6 TEXT DEFAULT '0', c7 TEXT DEFAULT '0', c8 TEXT DEFAULT '0', c9 TEXT DEFAULT '0',
    fish_order INTEGER DEFAULT 0
);

CREATE TABLE product_info (
    productid INTEGER PRIMARY KEY,
    categoryid INTEGER DEFAULT 0,
    text2 TEXT DEFAULT '0',
    level INTEGER DEFAULT 0,
    element INTEGER DEFAULT 0,
    rarity INTEGER DEFAULT 0,
    star INTEGER DEFAULT 0,
    int7 INTEGER DEFAULT 0,
    int8 INTEGER DEFAULT 0,
    text9 TEXT DEFAULT '0',
    text10 TEXT DEFAULT '0',
    text11 TEXT DEFAULT '0',
    int12 INTEGER DEFAULT 0,
    text13 TEXT DEFAULT '0',
    c1 TEXT DEFAULT '0', c2 TEXT DEFAULT '0', c3 TEXT DEFAULT '0', c4 TEXT DEFAULT '0', c5 TEXT DEFAULT '0',
    c6 TEXT DEFAULT '0', c7 TEXT DEFAULT '0', c8 TEXT DEFAULT '0', c9 TEXT DEFAULT '0'
);

CREATE TABLE zan_user_product (
    zan_user_level INTEGER PRIMARY KEY,
    text1 TEXT DEFAULT '0',
    text2 TEXT DEFAULT '0',
    c1 TEXT DEFAULT '0', c2 TEXT DEFAULT '0', c3 TEXT DEFAULT '0', c4 TEXT DEFAULT '0', c5 TEXT DEFAULT '0',
    c6 TEXT DEFAULT '0', c7 TEXT DEFAULT '0', c8 TEXT DEFAULT '0', c9 TEXT DEFAULT '0'
);
