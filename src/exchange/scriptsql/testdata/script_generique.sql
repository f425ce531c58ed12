/* Version : ORVANEL Monoposte 2011 - 0.2.8 */
/* Script  : Générique */
 
/*------------------------------------------*/
/*--- Structure des tables ORVANEL ---*/
/*------------------------------------------*/
 
 
 
DROP TABLE IF EXISTS ORV_SALLE;
DROP TABLE IF EXISTS ORV_MATIERE;
 
DROP TABLE IF EXISTS ORV_PARAM_ESSAI;
 
CREATE TABLE ORV_MATIERE (
   IDENT INTEGER NOT NULL,
   LIBELLE VARCHAR (40),
   VOLUME INTEGER,
   CONSTRAINT PK_ORV_MATIERE PRIMARY KEY (IDENT));
CREATE TABLE ORV_SALLE (
   IDENT INTEGER NOT NULL,
   NOM VARCHAR (30),
   IDENTMATIERE INTEGER,
   CONSTRAINT PK_ORV_SALLE PRIMARY KEY (IDENT),
   CONSTRAINT FK_SALLEMATIERE FOREIGN KEY (IDENTMATIERE) REFERENCES ORV_MATIERE (IDENT));
 
CREATE TABLE ORV_PARAM_ESSAI (
   DUREE INTEGER,
   TITRE VARCHAR (60));
 
CREATE  INDEX IX_ORV_MATIERE ON ORV_MATIERE (LIBELLE);
 
 
 
 
/*------------------------------------------*/
/*---  Contenu des tables ORVANEL  ---*/
/*------------------------------------------*/
 
INSERT INTO ORV_MATIERE (IDENT, LIBELLE, VOLUME) VALUES (1, 'Mathématiques', 3);
INSERT INTO ORV_MATIERE (IDENT, LIBELLE, VOLUME) VALUES (2, 'Vie de l''été', 2);
INSERT INTO ORV_MATIERE (IDENT, LIBELLE, VOLUME) VALUES (3, 'C:\cours\a\b', 1);
INSERT INTO ORV_MATIERE (IDENT, LIBELLE, VOLUME) VALUES (4, 'Cœur de métier 5 €', 4);
 
 
INSERT INTO ORV_PARAM_ESSAI (DUREE, TITRE) VALUES (90, 'Réglages d''essai');
INSERT INTO ORV_PARAM_ESSAI (DUREE, TITRE) VALUES (180, 'Réglages d''essai bis');
 
