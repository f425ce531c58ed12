/*
 * Runs a modal list of tick boxes in which each row stands for a kind the family may hold.
 * RecalculerChoix builds the row codes in FGenresFamilles, and the other callbacks turn a row
 * number back into a kind through GenreDeLigne, so they depend on it having run. Ticks start from
 * what the family holds, OnSelect enables or disables the validate button, and ValiderSelection
 * writes the change through IMondeFamilles. ChoisirGenresFamille owns the content object and reads
 * its error text once the box has gone.
 */
#include "screens/parametres/familles/FrameDecoSelecGenreFamille.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSelec.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/Canevas.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/familles/MondeFamilles.h"

#include <algorithm>

namespace orv {

namespace {

using GF = TypeGenreFamilles;

struct TypeLigneGenre
{
    GF Genre;
    const char* Code;
    const char16_t* Cle;
};

// The order here does not set the order of the box, which RecalculerChoix decides. The first row
// is the fallback of CodeGenreFamille and CleTexteGenreFamille, and GenreFamilleDeCode falls back
// to the same kind, so GF_Matieres must stay first for the three to agree.
constexpr TypeLigneGenre KLignesGenres[] = {
    {GF::GF_Matieres, "GF_Matieres", u"SupConstMatieres1"},
    {GF::GF_Professeurs, "GF_Professeurs", u"SupConstEnseignants1"},
    {GF::GF_Classes, "GF_Classes", u"SupConstDiplomes2"},
    {GF::GF_Eleves, "GF_Eleves", u"EcrOngletDonneeEleves"},
    {GF::GF_Salles, "GF_Salles", u"SupConstSalles1"},
    {GF::GF_Cursus, "GF_Cursus", u"SupConstCursus1"},
    {GF::GF_Modules, "GF_Modules", u"SupConstModules"},
    {GF::GF_Cours, "GF_Cours", u"SupConstCours1"},
};

// The colour of a row that cannot be changed, when the box's list gives none.
constexpr int32_t KCouleurNonEditableDefaut = 0x00F4F4F4;

int32_t CouleurNonEditable(TSXSelec* ASender)
{
    return ASender && ASender->ListeChoix() ? ASender->ListeChoix()->CouleurNonEditable() : KCouleurNonEditableDefaut;
}

} // namespace

QString CodeGenreFamille(TypeGenreFamilles AGenre)
{
    for (const TypeLigneGenre& l : KLignesGenres)
        if (l.Genre == AGenre)
            return QString::fromLatin1(l.Code);
    return QString::fromLatin1(KLignesGenres[0].Code);
}

TypeGenreFamilles GenreFamilleDeCode(const QString& ACode)
{
    for (const TypeLigneGenre& l : KLignesGenres)
        if (ACode == QLatin1String(l.Code))
            return l.Genre;
    return GF::GF_Matieres;
}

const char16_t* CleTexteGenreFamille(TypeGenreFamilles AGenre)
{
    for (const TypeLigneGenre& l : KLignesGenres)
        if (l.Genre == AGenre)
            return l.Cle;
    return KLignesGenres[0].Cle;
}

TFrameDecoSelecGenreFamille::TFrameDecoSelecGenreFamille(IMondeFamilles& AMonde, uint32_t ANumeroFamille)
    : FMonde(AMonde), FNumeroFamille(ANumeroFamille)
{
}

// An out-of-range row reads as GF_Matieres rather than failing, so a caller that must tell the two
// apart tests the range itself, as GetTexte does.
TypeGenreFamilles TFrameDecoSelecGenreFamille::GenreDeLigne(int32_t ARow) const
{
    if (ARow < 0 || size_t(ARow) >= FGenresFamilles.size())
        return GF::GF_Matieres;
    return GenreFamilleDeCode(FGenresFamilles[size_t(ARow)]);
}

// Testing row 0 is enough because RecalculerChoix puts GF_Matieres first in every case.
bool TFrameDecoSelecGenreFamille::LigneProtegee(int32_t ARow) const
{
    return ARow == 0 && FMonde.EstFamilleParDefaut(FNumeroFamille);
}

bool TFrameDecoSelecGenreFamille::RecalculerChoix(TSXSelec*, TTableauEntiers&, TTableauEntiers&, int32_t& ANbChoix, bool)
{
    const TypeGenresFamilles tenus = FMonde.GenresFamille(FNumeroFamille);
    std::vector<GF> genres{GF::GF_Matieres};
    // A kind the family already holds keeps its row even when its setting is off, otherwise it
    // could not be unticked. With modules and students off and a family holding only GF_Cursus,
    // the rows are Matieres, Modules, Cursus, Professeurs, Classes, Salles and Cours, so ANbChoix
    // is 7.
    if (FMonde.ModulesEtCursusActifs() || tenus.Contient(GF::GF_Modules) || tenus.Contient(GF::GF_Cursus)) {
        genres.push_back(GF::GF_Modules);
        genres.push_back(GF::GF_Cursus);
    }
    genres.push_back(GF::GF_Professeurs);
    genres.push_back(GF::GF_Classes);
    if (FMonde.GestionEleves() || tenus.Contient(GF::GF_Eleves))
        genres.push_back(GF::GF_Eleves);
    genres.push_back(GF::GF_Salles);
    genres.push_back(GF::GF_Cours);
    // The rows are rebuilt from nothing, so a repeated call does not append duplicates.
    FGenresFamilles.clear();
    for (const GF g : genres)
        FGenresFamilles.push_back(CodeGenreFamille(g));
    ANbChoix = int32_t(FGenresFamilles.size());
    return !FMessageErreur.isEmpty();
}

TypeEtatCoche TFrameDecoSelecGenreFamille::GetCheckInitiale(TSXSelec*, int32_t ARow)
{
    return FMonde.GenresFamille(FNumeroFamille).Contient(GenreDeLigne(ARow)) ? TypeEtatCoche::cEtatCoche
                                                                              : TypeEtatCoche::cEtatDecoche;
}

void TFrameDecoSelecGenreFamille::OnSelect(TSXSelec* ASender, const TTableauEntiers& ASelectionPlus,
                                           const TTableauEntiers& ASelectionMoins)
{
    // A family keeps at least one kind.
    FValidationPermise = true;
    // One added kind is enough to allow validation, so removals are checked only when there is
    // none. With Matieres and Salles held and only the row of Salles removed, Matieres is not
    // found in ASelectionMoins and validation stays allowed.
    if (ASelectionPlus.empty()) {
        const TypeGenresFamilles tenus = FMonde.GenresFamille(FNumeroFamille);
        bool tousRetires = true;
        for (int32_t r = 0; r < int32_t(FGenresFamilles.size()); ++r)
            if (tenus.Contient(GenreDeLigne(r)) &&
                std::find(ASelectionMoins.begin(), ASelectionMoins.end(), r) == ASelectionMoins.end())
                tousRetires = false;
        FValidationPermise = !tousRetires;
    }
    if (ASender && ASender->BoutonValider())
        ASender->BoutonValider()->setEnabled(FValidationPermise);
}

bool TFrameDecoSelecGenreFamille::OnRequeteClic(TSXSelec*, int32_t ARow, int32_t)
{
    // This is where the protected row is defended: ValiderSelection sends row 0 like any other.
    if (!LigneProtegee(ARow))
        return true;
    FMonde.Message(Txt_(u"ModificationGenreFamilleArticleParDefautInterdit"), QString());
    return false;
}

QString TFrameDecoSelecGenreFamille::GetTexte(TSXSelec* ASender, int32_t, int32_t ARow, bool, QFont&, int32_t& ABrush,
                                              QRect&, uint32_t&, int32_t)
{
    if (ARow < 0 || size_t(ARow) >= FGenresFamilles.size())
        return {};
    if (LigneProtegee(ARow))
        ABrush = CouleurNonEditable(ASender);
    return Txt_(CleTexteGenreFamille(GenreDeLigne(ARow)));
}

bool TFrameDecoSelecGenreFamille::DessinerCellule(TSXSelec* ASender, int32_t ACol, int32_t ARow, bool, TCanevas& ACanevas,
                                                  const QRect& ARect)
{
    // The check cell of the protected row takes the non-editable colour, its tick over it.
    if (ACol != -1 || !LigneProtegee(ARow) || !ASender)
        return false;
    ACanevas.CouleurPinceau = CouleurNonEditable(ASender);
    ACanevas.RemplirRectangle(ARect);
    ASender->DessinerCoche(ACanevas, ARect, ASender->EtatCoche(ARow));
    return true;
}

bool TFrameDecoSelecGenreFamille::ValiderSelection(TSXSelec*, const TTableauEntiers& ASelectionPlus,
                                                   const TTableauEntiers& ASelectionMoins)
{
    TypeGenresFamilles ajoutes, retires;
    for (const int32_t r : ASelectionPlus)
        ajoutes.Inclure(GenreDeLigne(r));
    for (const int32_t r : ASelectionMoins)
        retires.Inclure(GenreDeLigne(r));
    if (ASelectionPlus.empty() && ASelectionMoins.empty())
        return true;
    // Additions and removals go in together, so replacing every kind does not pass through a state
    // where the family has none.
    const TStatut statut = FMonde.ModifierGenres(FNumeroFamille, ajoutes, retires);
    if (!statut)
        FMessageErreur = Txt_(u"EcrChoixGenreFamilleImpossibleModifierGenre");
    // True even after a refusal; the failure travels in FMessageErreur.
    return true;
}

void ChoisirGenresFamille(IMondeFamilles& AMonde, uint32_t ANumeroFamille, const QRect& ARect)
{
    // Declared outside the block so that it outlives the box, which is given a pointer to it. The
    // closing brace destroys the box before the message is shown.
    TFrameDecoSelecGenreFamille contenu(AMonde, ANumeroFamille);
    {
        IPtr<IGestionSkin> skin = DonnerGestionSkin();
        TSXSelec boite(nullptr, ARect, skin ? skin->GetSkinDataParDefaut() : nullptr,
                       Txt_(u"EcrParametresFamillesGenresFamille"));
        (void)boite.ExecuterSaisie(&contenu,
                                   {TypeOptionSelec::cSelecModale, TypeOptionSelec::cSelecAvecCheck,
                                    TypeOptionSelec::cSelecResterSurPerteFocus, TypeOptionSelec::cSelecResizeable});
    }
    if (!contenu.MessageErreur().isEmpty())
        AMonde.Message(contenu.MessageErreur(), QString());
}

} // namespace orv
