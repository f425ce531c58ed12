#pragma once
// Opens the course extraction dialog over the open base: its lists from the base
// (TMondeExtractionCoursProgramme), the user's display weeks, which it may widen, the base's
// locked weeks; the criteria and the mode kept by the caller from one opening to the next.
//
//   OuvrirExtractionCoursProgramme({base, parametres, criteres, etat, &extraction, fenetre});

class QWidget;

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
class TypeFicheCours;
struct IExtractionCoursSelonCriteres;
struct TCriteresExtractionCours;
struct TEtatExtraction;

struct TOuvertureExtractionCours
{
    TBaseXiOV& Base;
    // The connected user's settings; null: the whole year is shown and nothing is widened.
    TParametresUtilisateur* Parametres = nullptr;
    TCriteresExtractionCours& Criteres;
    TEtatExtraction& Etat;
    IExtractionCoursSelonCriteres* Extraction = nullptr;
    // The window the dialog is modal over.
    QWidget* Fenetre = nullptr;
    // The base's criteria sheet, over which the selection dialog adds resources to the lists
    // (none: the lists add nothing).
    TypeFicheCours* FicheCriteres = nullptr;
};

void OuvrirExtractionCoursProgramme(const TOuvertureExtractionCours& AOuverture);

} // namespace orv
