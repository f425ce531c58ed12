#pragma once
// The user's settings file of a base, current layout (from 8.0.0; written as 9.0.2.8): the
// header, the settings block, then the sections in their fixed order — planning choices,
// article flags, list columns, visibility of subjects, resources, students, modules, cursus,
// course templates, families, calendars, the visibility preferences and the print settings.
// The sections other owners keep go through TSectionsParametresUtilisateur; a section the
// file's version does not hold is not read.
//
//   TContexteFichierParametres c{parametres, visibilites, sections};
//   EcrireFichierParametres(c, formatter, VersionEcritureParametres);
//   LireFichierParametres(c, formatter);      // raises on a short read or a bad value
//
// Threads: the user-interface thread only.

#include "users/fichierparametres/VersionFichierParametres.h"

namespace orv {

class TParametresUtilisateur;
class TSectionsParametresUtilisateur;
class TVisibilites;
struct IFormatter;

struct TContexteFichierParametres
{
    TParametresUtilisateur& Parametres;
    TVisibilites& Visibilites;
    // Also keeps what the reader found of the sections without an owner.
    TSectionsParametresUtilisateur& Sections;
};

// The program writes its own version; the sections an older version holds are written for the
// tests of the reader's version rules.
void EcrireFichierParametres(const TContexteFichierParametres& AContexte, IFormatter* AFormatter,
                             const TypeVersionParametres& AVersion);
// The version read from the header; what was read before an error stays.
TypeVersionParametres LireFichierParametres(const TContexteFichierParametres& AContexte, IFormatter* AFormatter);

} // namespace orv
