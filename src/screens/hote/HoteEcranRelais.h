#pragma once
// THoteEcranRelais<IMondeX>: the host's part of a world that stands in front of another world
// (it changes one of that world's own answers and keeps the rest): every service of the host is
// asked of the world behind, so that the front answers the same base, access and boxes.
//
//   class TMondeEditionSurSelection final : public THoteEcranRelais<IMondeTypologies>
//   {
//       explicit TMondeEditionSurSelection(IMondeTypologies& AMonde) : THoteEcranRelais(AMonde) {}
//       bool ChoisirDuree(QWidget*, uint32_t&) override;   // its own answer
//   };
//
// Threads: the user-interface thread only.

#include "screens/hote/HoteEcran.h"

namespace orv {

template <class TMonde>
class THoteEcranRelais : public TMonde
{
public:
    using TMonde::SaisirTexte;
    TBaseXiOV& Base() override { return FHote.Base(); }
    TypeAcces Acces() override { return FHote.Acces(); }
    bool Consultation() override { return FHote.Consultation(); }
    void Bip() override { FHote.Bip(); }
    void Message(const QString& AMessage, const QString& ATitre) override { FHote.Message(AMessage, ATitre); }
    bool Confirmer(const QString& AQuestion) override { return FHote.Confirmer(AQuestion); }
    bool SaisirTexte(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax, bool AObligatoire,
                     TypeToucheDeValidation& AToucheFinale, QString& ATexte) override
    {
        return FHote.SaisirTexte(AListe, ACol, ARow, ALongueurMax, AObligatoire, AToucheFinale, ATexte);
    }
    void RafraichirAffichageCourant(bool AAvecListePrimaire) override { FHote.RafraichirAffichageCourant(AAvecListePrimaire); }
    bool CumulListe(TypeGenreFamilles AGenre) override { return FHote.CumulListe(AGenre); }
    void DefinirCumulListe(TypeGenreFamilles AGenre, bool ACumul) override { FHote.DefinirCumulListe(AGenre, ACumul); }
    uint32_t FamilleCumulListe(TypeGenreFamilles AGenre) override { return FHote.FamilleCumulListe(AGenre); }
    void DefinirFamilleCumulListe(TypeGenreFamilles AGenre, uint32_t AIdent) override
    {
        FHote.DefinirFamilleCumulListe(AGenre, AIdent);
    }
    uint32_t RangFamilleListe(TypeGenreFamilles AGenre) override { return FHote.RangFamilleListe(AGenre); }

protected:
    // AHote outlives the relay.
    explicit THoteEcranRelais(IHoteEcran& AHote) : FHote(AHote) {}

private:
    IHoteEcran& FHote;
};

} // namespace orv
