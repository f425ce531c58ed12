#pragma once
// IMondeImpressionDiplomeLiens: what the print of the links between the parts of promotions
// asks of the program beyond the services of every list print: the promotions, TD and options a
// data choice prints, in the order of the list on show, and their counts; whether the base
// manages students; for one of them the links model of the links display: its name, its
// promotion's, the other parts of its promotion with their link and whether they share students
// with it, and the parts or promotions of other promotions sharing students with it; the name
// of a resource's document. The program answers it over the open base; tests hand in their own.
//
//   for (uint32_t r : monde.PromotionsDuChoix(choix))
//       if (const std::optional<TLiensRessourceImp> l = monde.LiensRessource(r, avecAutres)) ...
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/MondeImpressionListe.h"
#include "printing/listes/DecompteImp.h"
#include "printing/plateforme/CouleursImpression.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

// What the selection, the extraction and all would print (promotions, TD and options).
struct TDecompteLiensImp
{
    uint32_t Selection = 0;
    TypeDecompteImp Extraction, Tout;
};

// One other resource of the links model: its name, its partition's colour (the parts of the
// promotion), whether a link with the printed resource exists and whether they share students.
struct TLienImp
{
    QString Nom;
    TColor Couleur = 0x00FFFFFF;
    bool Lien = false;
    bool ElevesEnCommun = false;
};

struct TLiensRessourceImp
{
    bool EstPromotion = false;
    // By the user's labels of promotions.
    QString Nom;
    QString NomPromotion;
    // The other parts of its promotion (none for a promotion), in the links display's order.
    std::vector<TLienImp> Liens;
    // The parts and promotions of other promotions sharing students with it, when asked.
    std::vector<TLienImp> AutresClasses;
};

class IMondeImpressionDiplomeLiens : public IMondeImpressionListe
{
public:
    virtual std::vector<uint32_t> PromotionsDuChoix(TypeChoixDonneesImp AChoix) = 0;
    virtual TDecompteLiensImp DecompteLiens() = 0;
    virtual bool GestionParEleves() const = 0;
    // None for a resource that is neither a promotion, a TD nor an option of the base.
    virtual std::optional<TLiensRessourceImp> LiensRessource(uint32_t ARessource, bool AAvecAutresClasses) = 0;
    virtual QString NomDocument(uint32_t ARessource) const = 0;
};

} // namespace orv
