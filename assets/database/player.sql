-- The save of a new player, and the joint table of the village figures.
-- Records read columns by position, so their order is part of the format.

CREATE TABLE resources (
    resid INTEGER PRIMARY KEY,
    res_name TEXT DEFAULT '0',
    display_name TEXT DEFAULT '0',
    amount TEXT DEFAULT '0',
    capacity TEXT DEFAULT '0',
    bucks_value TEXT DEFAULT '0',
    c1 TEXT DEFAULT '0', c2 TEXT DEFAULT '0', c3 TEXT DEFAULT '0', c4 TEXT DEFAULT '0', c5 TEXT DEFAULT '0'
);

INSERT INTO resources (resid, res_name, display_name, amount) VALUES
    (1, 'coins', 'Coins', '25'),
    (2, 'money', 'Money', '0'),
    (3, 'bucks', 'Bucks', '0');

CREATE TABLE my_productionunit (
    my_product_id INTEGER PRIMARY KEY,
    my_productid INTEGER DEFAULT 0,
    storeid INTEGER DEFAULT 0,
    hasmanager INTEGER DEFAULT 0,
    level INTEGER DEFAULT 0,
    remaintime INTEGER DEFAULT 0,
    c1 TEXT DEFAULT '0', c2 TEXT DEFAULT '0', c3 TEXT DEFAULT '0', c4 TEXT DEFAULT '0', c5 TEXT DEFAULT '0',
    c6 TEXT DEFAULT '0', c7 TEXT DEFAULT '0', c8 TEXT DEFAULT '0', c9 TEXT DEFAULT '0'
);

CREATE TABLE my_mine (
    my_mineid INTEGER PRIMARY KEY,
    mineid INTEGER DEFAULT 0,
    minetype INTEGER DEFAULT 0,
    level INTEGER DEFAULT 1,
    managerid INTEGER DEFAULT 0,
    storage TEXT DEFAULT '0',
    c1 TEXT DEFAULT '0', c2 TEXT DEFAULT '0', c3 TEXT DEFAULT '0', c4 TEXT DEFAULT '0', c5 TEXT DEFAULT '0',
    c6 TEXT DEFAULT '0', c7 TEXT DEFAULT '0', c8 TEXT DEFAULT '0', c9 TEXT DEFAULT '0'
);

CREATE TABLE my_elevator (
    my_elevatorid INTEGER PRIMARY KEY,
    elevatorid INTEGER DEFAULT 0,
    elevatortype INTEGER DEFAULT 0,
    level INTEGER DEFAULT 1,
    managerid INTEGER DEFAULT 0,
    storage TEXT DEFAULT '0',
    c1 TEXT DEFAULT '0', c2 TEXT DEFAULT '0', c3 TEXT DEFAULT '0', c4 TEXT DEFAULT '0', c5 TEXT DEFAULT '0',
    c6 TEXT DEFAULT '0', c7 TEXT DEFAULT '0', c8 TEXT DEFAULT '0', c9 TEXT DEFAULT '0'
);

CREATE TABLE my_storage (
    my_storageid INTEGER PRIMARY KEY,
    storageid INTEGER DEFAULT 0,
    storagetype INTEGER DEFAULT 0,
    level INTEGER DEFAULT 1,
    managerid INTEGER DEFAULT 0,
    c1 TEXT DEFAULT '0', c2 TEXT DEFAULT '0', c3 TEXT DEFAULT '0', c4 TEXT DEFAULT '0', c5 TEXT DEFAULT '0',
    c6 TEXT DEFAULT '0', c7 TEXT DEFAULT '0', c8 TEXT DEFAULT '0', c9 TEXT DEFAULT '0'
);

CREATE TABLE my_manager (
    my_managerid INTEGER PRIMARY KEY,
    managertype INTEGER DEFAULT 0,
    powertype INTEGER DEFAULT 0,
    c1 TEXT DEFAULT '0', c2 TEXT DEFAULT '0', c3 TEXT DEFAULT '0', c4 TEXT DEFAULT '0', c5 TEXT DEFAULT '0',
    c6 TEXT DEFAULT '0', c7 TEXT DEFAULT '0', c8 TEXT DEFAULT '0', c9 TEXT DEFAULT '0'
);

CREATE TABLE my_plantableobject (
    my_plantableobjectid INTEGER PRIMARY KEY,
    plantableobjectid INTEGER DEFAULT 1,
    aquarium INTEGER DEFAULT 0,
    position INTEGER DEFAULT 0,
    level INTEGER DEFAULT 1,
    c1 TEXT DEFAULT '0', c2 TEXT DEFAULT '0', c3 TEXT DEFAULT '0', c4 TEXT DEFAULT '0', c5 TEXT DEFAULT '0',
    c6 TEXT DEFAULT '0', c7 TEXT DEFAULT '0', c8 TEXT DEFAULT '0', c9 TEXT DEFAULT '0'
);

CREATE TABLE product_joint (
    productid INTEGER DEFAULT 0,
    age TEXT DEFAULT '0',
    parts TEXT DEFAULT '0',
    animations TEXT DEFAULT '0',
    frames TEXT DEFAULT '0',
    distance TEXT DEFAULT '0',
    scale TEXT DEFAULT '0',
    c1 TEXT DEFAULT '0', c2 TEXT DEFAULT '0', c3 TEXT DEFAULT '0', c4 TEXT DEFAULT '0', c5 TEXT DEFAULT '0'
);
