#pragma once
// The program's collaborators of the course operations, made once by start-up and installed for
// the menus, lists and grids: the user's settings and rights, the boxes, the screens, the course
// list's sort, the week editor (until week edits reach it, one that keeps every course as it
// is) and the placeable-lessons cache. The course sheet is the open base's, asked each time a
// context is handed out, since each base read makes new sheets.
//
//   TContexteOperationsCoursProgramme programme({[&] { return fiches.DomaineTraitement(); },
//                                                [&] { return FicheCoursPrincipale(); }});
//   DefinirContexteOperationsCoursProgramme(&programme);
//   TContexteOperationsCours ctx = ContexteOperationsCoursProgramme()->Contexte();
//   ModifierPonderationCours(ctx, cours, 3);
//
// Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"

#include <functional>
#include <memory>

namespace orv {

class TCacheSeancesPlacablesProgramme;
class TDialoguesOperationsCoursProgramme;
class TEcransOperationsCoursProgramme;
class TEditionSemainesCoursSansEffet;
class TParametresOperationsCoursProgramme;
class TTriListeCoursProgramme;

// What the context reads of start-up: the processing weeks of the open base and its course
// sheet (null between bases).
struct TSourcesContexteOperationsCours
{
    std::function<TypeDomaine()> DomaineTraitement;
    std::function<TypeFicheCours*()> FicheCours;
};

class TContexteOperationsCoursProgramme
{
public:
    explicit TContexteOperationsCoursProgramme(TSourcesContexteOperationsCours ASources);
    ~TContexteOperationsCoursProgramme();
    TContexteOperationsCoursProgramme(const TContexteOperationsCoursProgramme&) = delete;
    TContexteOperationsCoursProgramme& operator=(const TContexteOperationsCoursProgramme&) = delete;

    // The record the operations take, over the sheet of the moment.
    TContexteOperationsCours Contexte();
    TypeFicheCours* FicheCours() const;

    TParametresOperationsCoursProgramme& Parametres();
    TDialoguesOperationsCoursProgramme& Dialogues();
    TEcransOperationsCoursProgramme& Ecrans();
    TTriListeCoursProgramme& Tri();

private:
    TSourcesContexteOperationsCours FSources;
    std::unique_ptr<TParametresOperationsCoursProgramme> FParametres;
    std::unique_ptr<TDialoguesOperationsCoursProgramme> FDialogues;
    std::unique_ptr<TEcransOperationsCoursProgramme> FEcrans;
    std::unique_ptr<TTriListeCoursProgramme> FTri;
    std::unique_ptr<TEditionSemainesCoursSansEffet> FEdition;
    std::unique_ptr<TCacheSeancesPlacablesProgramme> FCache;
};

// The installed context, none by default (no program running: a test's own fakes).
TContexteOperationsCoursProgramme* ContexteOperationsCoursProgramme();
// Installs a context (not owned); nullptr removes it.
void DefinirContexteOperationsCoursProgramme(TContexteOperationsCoursProgramme* AContexte);

} // namespace orv
