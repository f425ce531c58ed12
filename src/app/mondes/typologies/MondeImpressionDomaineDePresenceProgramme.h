#pragma once
// TMondeImpressionDomaineDePresenceProgramme: what the presence prints ask, answered in the
// program over the open base for one genre (promotions, students or teachers): the counts and
// the resources of the data choices in the list's order, their column texts (names by the
// user's labels, identities, counts over the user's displayed weeks), their weeks of presence
// (the presence display's table for promotions and teachers, the student's placed lessons for
// students), their days of presence, the school year with its working days and holidays, the
// skin's and the system's colours and the colour dialog, with the services of every list print.
// Everything is read at each call, so that one object serves the program's life across bases.
//
//   TMondeImpressionDomaineDePresenceProgramme monde(TypeGenreListe::GL_Eleve, base, parametres, catalogue);
//   if (monde.Disponible()) TFicheImpEleveDomaineDePresence fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "domain/enums/Enumerations.h"
#include "screens/impression/presence/MondeImpressionDomaineDePresence.h"

#include <functional>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;

class TMondeImpressionDomaineDePresenceProgramme final
    : public TMondeImpressionListeProgramme<IMondeImpressionDomaineDePresence>
{
public:
    // AGenre: GL_Classe, GL_Eleve or GL_Professeur. ABase and AParametres answer the open base
    // and the connected user's settings (null between bases); ACatalogue may be null.
    TMondeImpressionDomaineDePresenceProgramme(TypeGenreListe AGenre, std::function<TBaseXiOV*()> ABase,
                                               std::function<TParametresUtilisateur*()> AParametres,
                                               IPtr<IDefinitionImpressionOV> ACatalogue);

    bool Disponible() const { return FServices.Disponible() && FBase() != nullptr && FParametres() != nullptr; }

    TypeDecompteDonneesImp Decompte() override;
    std::vector<TLigneDomaineDePresence> Lignes(TypeChoixDonneesImp AChoix, const QStringList& AColonnes) override;
    TJoursDePresence JoursDePresence(uint32_t ANumero) override;
    TAnneeCalendrier Annee() override;
    TCouleursDomaineDePresence CouleursParDefaut() override;
    TColor CouleurJourPresent() override;
    bool ChoisirCouleur(TColor& ACouleur) override;
    TypeDomaine DomaineAffichage() override;

private:
    TLigneDomaineDePresence LigneRessource(uint32_t ANumero, const QStringList& AColonnes, bool AAvecComposantes);
    TLigneDomaineDePresence LigneEleve(uint32_t ANumero, const QStringList& AColonnes);

    TypeGenreListe FGenre;
    std::function<TBaseXiOV*()> FBase;
    std::function<TParametresUtilisateur*()> FParametres;
};

} // namespace orv
