#!/usr/bin/env python3
"""Writes the reference files of the single-file base tests, byte by byte from the layout of a
base file (see docs/formats.md and data/monofichier/NetDatabaseFormatter.h).

The test base: signature 2120, application code 4, written by "Orvanel" 9.0.0.0, identifier
{0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}; parameter blocks PARAMESSAIA (duration 55, title "Lycée")
and PARAMESSAIB (on); tables MATIERE (1 "Français" 120, 2 "Maths" 90) and SALLE (1 "B12" naming
subject 2).

Run from this folder: python3 fabriquer.py
"""

import struct

def u8(v): return struct.pack('<B', v)
def u16(v): return struct.pack('<H', v)
def i32(v): return struct.pack('<i', v)
def u32(v): return struct.pack('<I', v)
def chaine(t): b = t.encode('utf-8'); return i32(len(b)) + b

ARTI = u32(0x69547241)   # "ArTi": an article follows
ANEC = u32(0x63456E41)   # "AnEc": an article that could not be written
CANARY_PARAMETRES = u32(0xFFEFCDAB)
IDENTIFIANT = '{0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}'

def entete_fichier(version_fichier=1, sous_version_fichier=1):
    nom = 'Orvanel'.encode('cp1252')
    version = u8(len(nom)) + nom + bytes(255 - len(nom)) + u32(9) + u32(0) + u32(0) + u32(0)
    e = u16(2120) + u8(version_fichier) + u8(sous_version_fichier) + version
    assert len(e) == 276
    return e

def entete_base(nombre, identifiant=IDENTIFIANT):
    b = identifiant.encode('cp1252')[:38]
    e = i32(nombre) + u8(len(b)) + b + bytes(38 - len(b)) + u8(0)
    assert len(e) == 44
    return e

def section(contenu):
    return i32(len(contenu)) + contenu

def parametres(duree=55, titre='Lycée', actif=True):
    bloc_a = chaine('PARAMESSAIA') + i32(duree) + chaine(titre)
    bloc_b = chaine('PARAMESSAIB') + u8(1 if actif else 0)
    return chaine('PARAM') + section(bloc_a + CANARY_PARAMETRES + bloc_b)

def donnee(nom, classe, corps):
    return chaine('DATA') + chaine(nom) + chaine(classe) + section(corps)

def matiere(ident, libelle, volume):
    return u32(ident) + chaine(libelle) + i32(volume)

def salle(ident, nom, ident_matiere):
    return u32(ident) + chaine(nom) + u32(ident_matiere)

def table(compteur, articles):
    return u32(compteur) + i32(len(articles)) + b''.join(articles)

def donnees():
    return (donnee('PARAMBASE', 'TNetDonneeParametresBase', b'')
            + donnee('MATIERE', 'TNetMatiereEssai',
                     table(2, [ARTI + matiere(1, 'Français', 120), ARTI + matiere(2, 'Maths', 90)]))
            + donnee('SALLE', 'TNetSalleEssai', table(1, [ARTI + salle(1, 'B12', 2)])))

# An article command: the alias "MA", the table's name, the kind (0 C, 1 M, 2 S), then the
# carrier block (ident, stored size of the record: 12, the stored fields).
def commande_article(table_nom, genre, ident, champs):
    bloc = u32(ident) + i32(12) + champs
    return chaine('CMD') + section(chaine('MA') + chaine(table_nom) + i32(genre) + section(bloc))

# A parameter command: the alias "MP", "PARAMBASE", the block, the setter's number, the
# parameters (name, class, value in the element mode).
def commande_parametre_entier(bloc, methode, valeur):
    parametre = chaine('') + chaine('TPARAMETREINTEGER') + i32(valeur)
    return chaine('CMD') + section(chaine('MP') + chaine('PARAMBASE') + chaine(bloc) + i32(methode) + i32(1)
                                   + parametre)

base = entete_fichier() + entete_base(3) + parametres() + donnees()
with open('base_essai.orv', 'wb') as f:
    f.write(base)

commandes = (commande_article('MATIERE', 0, 3, matiere(3, 'Physique', 60))
             + commande_article('MATIERE', 1, 1, matiere(1, 'Français', 130))
             + commande_article('SALLE', 2, 1, salle(1, 'B12', 2))
             + commande_parametre_entier('PARAMESSAIA', 0, 60))
with open('base_essai_commandes.orv', 'wb') as f:
    f.write(base + commandes)

# Layout 1.0: the base header is the count alone.
with open('base_essai_1_0.orv', 'wb') as f:
    f.write(entete_fichier(1, 0) + i32(3) + parametres() + donnees())

# A subject left unwritten ("AnEc") between two articles.
anec = (entete_fichier() + entete_base(3) + parametres()
        + donnee('PARAMBASE', 'TNetDonneeParametresBase', b'')
        + donnee('MATIERE', 'TNetMatiereEssai',
                 u32(2) + i32(3) + ARTI + matiere(1, 'Français', 120) + ANEC + ARTI + matiere(2, 'Maths', 90))
        + donnee('SALLE', 'TNetSalleEssai', table(1, [ARTI + salle(1, 'B12', 2)])))
with open('base_essai_anec.orv', 'wb') as f:
    f.write(anec)
