#pragma once
// "Extraction des matières": the dialog that extracts subjects by their colour and by the
// sub-families of the subject families, in the three modes ("Extraire", "Ajouter", "Enlever"),
// into the connected user's extracted subjects. What it needs of the course sheet and of the
// screens above comes through TEcransExtractionMatieres; a hook left empty is skipped.
//
//   TEcransExtractionMatieres ecrans{contexte, etat};
//   OuvrirExtractionMatieres(ecrans);
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "rules/extraction/ContexteExtraction.h"

#include <functional>

namespace orv {

class TArticlesCourantsGlobaux;
struct TCriteresExtractionCours;
struct TEtatExtractionMatieres;

struct TEcransExtractionMatieres
{
    TEcransExtractionMatieres(const TContexteExtraction& AContexte, TEtatExtractionMatieres& AEtat)
        : Contexte(AContexte), Etat(AEtat)
    {
    }

    TContexteExtraction Contexte;
    TEtatExtractionMatieres& Etat;
    // The family kind of the current list (the subject list's).
    TypeGenreFamilles GenreFamilles = TypeGenreFamilles::GF_Matieres;
    // The second course sheet is used by the dialog (3) or by nobody (0), and is rebuilt on the
    // user's display weeks when shown and hidden.
    std::function<void(int32_t AMode)> UtiliserFicheExtraction;
    // The floating course sheet and the shared selection dialog hidden.
    std::function<void()> MasquerFicheFlottante;
    std::function<void()> MasquerSelection;
    // Whether a list's in-place input is under way (closing is refused meanwhile).
    std::function<bool()> SaisieEnCours;
    // The course extraction criteria, whose minimum numbers of teachers and classes the dialog
    // clears when shown (none: nothing to clear).
    TCriteresExtractionCours* CriteresCours = nullptr;
    // Every current article, saved and restored around the painting of the colour list (none:
    // nothing saved).
    TArticlesCourantsGlobaux* ArticlesCourants = nullptr;
    // The main window's width (a 640-pixel window puts the dialog at the top).
    std::function<int()> LargeurFichePrincipale;
};

// Shows the dialog modally and frees it.
void OuvrirExtractionMatieres(TEcransExtractionMatieres& AEcrans);

} // namespace orv
