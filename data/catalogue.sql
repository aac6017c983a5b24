-- The sample product catalogue: unit coolers (Evaporator) and air-cooled condensers (Condenser).
CREATE TABLE Evaporator (
  MODEL TEXT NOT NULL,
  Freezer REAL, Chiller REAL, AirCon REAL,
  FanCurrent TEXT,
  fanmin REAL, FanMin60Hz REAL,
  athrow REAL,
  LISTPRICE REAL, LISTPRICEHEATER REAL, DTPRICE REAL,
  Surface REAL, PC INTEGER, FanBlade INTEGER, airflow REAL, finpit REAL,
  drain TEXT, heater REAL, conninlet TEXT, connoutlet TEXT, tubevolume REAL,
  row INTEGER, FinCode TEXT, fana REAL, fanW REAL,
  E1 INTEGER, E2 INTEGER, M INTEGER, W INTEGER, L INTEGER, H INTEGER,
  Sound REAL, weight REAL
);
CREATE TABLE Condenser (
  Model TEXT NOT NULL,
  CAPACITY REAL,
  FanCurrent TEXT,
  fan_speed REAL, Fan_Speed60Hz REAL,
  PRICE REAL, PRICEBF REAL,
  Surface REAL, fan_qty INTEGER, FAN_DIA INTEGER, Airflow REAL, Finpit REAL,
  TUBE_VOLUME REAL, inlet TEXT, Outlet TEXT, Power_amp REAL, Power_Watt REAL,
  Weight REAL, Sound REAL, W INTEGER, L INTEGER, H INTEGER
);
