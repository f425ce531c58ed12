#include "screens/cursus/detail/InfoColonneOVAffModule.h"

#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"
#include "data/acces/ServicesCursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/matieres/TypologieCours.h"
#include "platform/rtl/RefusCumules.h"
#include "presentation/typologies/DessinTypologieCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/choix/SaisiesMatiereCursus.h"
#include "screens/cursus/detail/AffichageDetailModule.h"
#include "screens/cursus/detail/InfoColonneOVAffCursus.h"
#include "screens/cursus/detail/IssueServiceCursus.h"
#include "screens/cursus/detail/MondeDetailModule.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/CustomTime.h"

namespace orv {

namespace {

constexpr auto OptionContinuerModule = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

bool EstColonneFusionnableModule(const QString& ANom)
{
    return ANom == QLatin1String("Matiere") || ANom == QLatin1String("Nature");
}

} // namespace

TInfoColonneOVAffModule::TInfoColonneOVAffModule(const TParametresColonneAffModule& P)
    : TInfoColonneOVClientGraphique(P.Nom, P.Largeur, QString()), FTable(P.Table), FMonde(P.Monde), FTypologie(P.Typologie),
      FApresEdition(P.ApresEdition)
{
    Editable = P.Editable;
}

bool TInfoColonneOVAffModule::EstLigneCreation(int32_t ARow) const
{
    return OzmStringList && (OzmStringList->OzMOptions() & AvecCreation) != 0 && OzmStringList->FixedRows() > 1
           && ARow == OzmStringList->FixedRows() - 1;
}

int32_t TInfoColonneOVAffModule::RangDeRangee(int32_t ARow) const
{
    return ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
}

// ---- drawing

void TInfoColonneOVAffModule::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    canevas->Police.setBold(true);
    if (FTypologie != 0) {
        canevas->RemplirRectangle(ARect);
        DessinerCelluleTypologieCours(*canevas, ARect, FTypologie, DT_CENTER | DT_VCENTER, 0, false);
    } else {
        AfficherTitre(*canevas, ARect, TitreColonneAffichageCursus(FMonde.Cursus().Base, Nom));
    }
    canevas->Police.setBold(false);
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVAffModule::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    const int32_t rang = RangDeRangee(ARow);
    const TypeAffichageDetailModule* L = FTable.GetElementDeLigne(rang);
    if (!canevas || !L)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    const bool selectionne = (AState & EtatCelluleSelectionnee) != 0;
    // One subject over several lines is one cell: the lines after the first take its look and
    // show no text of their own.
    const bool suite = EstColonneFusionnableModule(Nom) && FTable.LaLignePrecedenteALaMemeMatiere(rang);
    int32_t premier = rang;
    while (suite && FTable.LaLignePrecedenteALaMemeMatiere(premier))
        --premier;
    const TypeAffichageDetailModule& P = *FTable.GetElementDeLigne(premier);

    bool nonEditable = false;
    if (Nom == QLatin1String("Nature"))
        nonEditable = true;
    else if (Nom == QLatin1String("Matiere"))
        nonEditable = !selectionne && !P.EstLigneLibelleAuChoix;
    else if (FTypologie != 0)
        nonEditable = !selectionne && L->EstLigneLibelleAuChoix;
    if (!selectionne && Nom == QLatin1String("Matiere"))
        canevas->CouleurPolice = P.EstCommunATsModules ? 0x00000000 : CouleurLigneNonCommune;
    if (suite) {
        AfficherChaine(*canevas, cellule, nonEditable, QString(), DT_LEFT);
        RestituerParametresCellule(ARect, cellule);
        return;
    }

    if (Nom == QLatin1String("Nature")) {
        AfficherChaine(*canevas, cellule, nonEditable, L->Nature, DT_LEFT);
    } else if (Nom == QLatin1String("ECTS")) {
        AfficherChaine(*canevas, cellule, nonEditable, L->ECTS, DT_RIGHT);
    } else if (FTypologie != 0) {
        AfficherChaine(*canevas, cellule, nonEditable, TAffichageDetailModule::ApportDeTypologie(*L, FTypologie), DT_RIGHT);
    } else if (Nom == QLatin1String("Matiere")) {
        canevas->Police.setBold(!L->EstMatiereAuChoix);
        // The cell's background first, then the text: a label's subject indented under its label,
        // a subject with its colour swatch when the user's labels show colours.
        AfficherChaine(*canevas, cellule, nonEditable, QString(), DT_LEFT);
        QRect texte = cellule.Rect.adjusted(2, 0, -2, 0);
        if (L->EstMatiereAuChoix)
            texte.setLeft(texte.left() + RetraitMatiereAuChoix);
        const int32_t fond = canevas->CouleurPinceau;
        if (!L->EstLigneLibelleAuChoix && L->NumeroMatiere != 0
            && L->ParamsAffMatiere.Contient(TypeParametreAffichage::PAI_Couleur))
            DessinerNomEtCouleur(*canevas, texte, L->NomEtCouleurMatiere, DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0);
        else
            canevas->DessinerTexte(texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                                   L->EstLigneLibelleAuChoix ? L->LibelleMatiereCursus : L->NomEtCouleurMatiere.Nom);
        canevas->CouleurPinceau = fond;
        canevas->Police.setBold(false);
    }
    RestituerParametresCellule(ARect, cellule);
}

// ---- editing

void TInfoColonneOVAffModule::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                        bool& AContinuerEdition)
{
    AContinuerEdition = false;
    if (FMonde.Acces() == TypeAcces::Consultation)
        return;
    if (EstLigneCreation(ARow)) {
        FMonde.ChoisirMatieresDuModule(FTable.ModulesAffiches());
        return;
    }
    const int32_t rang = RangDeRangee(ARow);
    const TypeAffichageDetailModule* trouvee = FTable.GetElementDeLigne(rang);
    if (!trouvee)
        return;
    // The line is copied: the edits below rebuild the table.
    const TypeAffichageDetailModule L = *trouvee;
    TBaseXiOV& base = FMonde.Cursus().Base;
    bool existe = true;
    for (const uint32_t e : L.NumerosMatiereCursus)
        existe = existe && base.XiMatiereCursus()->Existe(e);
    if (L.EstLigneLibelleAuChoix)
        for (const uint32_t l : L.NumerosLibelles)
            existe = existe && base.XiLibelleMatiereCursus()->Existe(l);
    if (!existe) {
        FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        return;
    }
    if (Nom == QLatin1String("Matiere")) {
        if (L.EstLigneLibelleAuChoix)
            RenommerLibelles(L, rang, ACol, ARow, AToucheFinale);
        // A label input never goes on to the next line.
        if (FApresEdition)
            (void)FApresEdition(false);
        return;
    }
    bool validee = false;
    if (Nom == QLatin1String("ECTS")) {
        validee = ModifierECTS(L, ACol, ARow, AToucheFinale);
    } else if (FTypologie != 0 && !L.EstLigneLibelleAuChoix) {
        if (!base.XiTypologieCours()->Existe(FTypologie)) {
            FMonde.RafraichirAffichageCourant(true);
            return;
        }
        validee = ModifierDuree(L, ACol, ARow, AToucheFinale);
    } else {
        return;
    }
    const bool parTouche = validee && AToucheFinale != TypeToucheDeValidation::tvAucune;
    AContinuerEdition = FApresEdition ? FApresEdition(parTouche) && parTouche : parTouche;
}

void TInfoColonneOVAffModule::RenommerLibelles(const TypeAffichageDetailModule& ALigne, int32_t ARang, int32_t ACol,
                                               int32_t ARow, TypeToucheDeValidation& ATouche)
{
    QString texte = ALigne.LibelleMatiereCursus;
    if (!FMonde.SaisirTexte(OzmStringList, ACol, ARow, LongueurMaxLibelleMatiereCursus, ATouche, texte)
        || (texte = texte.trimmed()).isEmpty()) {
        FMonde.Bip();
        ATouche = TypeToucheDeValidation::tvAucune;
        return;
    }
    // The labels of this line and of the label lines right after it take the new text.
    std::vector<uint32_t> libelles = ALigne.NumerosLibelles;
    for (int32_t r = ARang + 1; const TypeAffichageDetailModule* suivante = FTable.GetElementDeLigne(r); ++r) {
        if (!suivante->EstLigneLibelleAuChoix)
            break;
        libelles.insert(libelles.end(), suivante->NumerosLibelles.begin(), suivante->NumerosLibelles.end());
    }
    IServiceMatiereCursus* service = FMonde.ServiceMatiereCursus();
    const TIssueServiceCursus issue = service ? AppelerServiceCursus([&] {
        return service->ModifierTableauLibelles(libelles, texte, TypeGenreApport::ApportModule, OptionContinuerModule);
    })
                                              : TIssueServiceCursus{false, false, 0, QString()};
    if (!issue.Reussi) {
        FMonde.Bip();
        FMonde.Message(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"), QString());
        ATouche = TypeToucheDeValidation::tvAucune;
    }
}

bool TInfoColonneOVAffModule::ModifierECTS(const TypeAffichageDetailModule& ALigne, int32_t ACol, int32_t ARow,
                                           TypeToucheDeValidation& ATouche)
{
    double valeur = 0;
    TBaseXiOV& base = FMonde.Cursus().Base;
    if (ALigne.EstLigneLibelleAuChoix && !ALigne.NumerosLibelles.empty()) {
        TypeLibelleMatiereCursus l;
        if (base.XiLibelleMatiereCursus()->TryGet(ALigne.NumerosLibelles.front(), l))
            valeur = l.ECTS;
    } else if (!ALigne.NumerosMatiereCursus.empty()) {
        TypeMatiereCursus e;
        if (base.XiMatiereCursus()->TryGet(ALigne.NumerosMatiereCursus.front(), e))
            valeur = e.ECTS;
    }
    if (!FMonde.SaisirECTS(OzmStringList, ACol, ARow, ATouche, valeur)) {
        FMonde.Bip();
        return false;
    }
    valeur = ArrondirECTS(valeur);
    IServiceMatiereCursus* service = FMonde.ServiceMatiereCursus();
    const TIssueServiceCursus issue =
        !service ? TIssueServiceCursus{false, false, 0, QString()}
        : ALigne.EstLigneLibelleAuChoix
            ? AppelerServiceCursus([&] {
                  return service->ModifierECTSPourTableauLibelles(ALigne.NumerosLibelles, valeur, OptionContinuerModule);
              })
            : AppelerServiceCursus([&] {
                  return service->ModifierECTSPourTableau(ALigne.NumerosMatiereCursus, valeur, OptionContinuerModule);
              });
    if (!issue.Reussi) {
        // The user learns why: the service's reason when it gave one.
        FMonde.Bip();
        FMonde.Message(issue.Raison.isEmpty() ? Txt_(u"EcrAffCursusModificationECTSImpossible") : issue.Raison,
                       Txt_(u"SupEditeModificationImpossible"));
        ATouche = TypeToucheDeValidation::tvAucune;
    }
    return true;
}

bool TInfoColonneOVAffModule::ModifierDuree(const TypeAffichageDetailModule& ALigne, int32_t ACol, int32_t ARow,
                                            TypeToucheDeValidation& ATouche)
{
    const int32_t avant = TAffichageDetailModule::ValeurApportDeTypologie(ALigne, FTypologie);
    int32_t minutes = TCustomTime::CentihourToMinute(avant);
    if (!FMonde.SaisirDuree(OzmStringList, ACol, ARow, ATouche, minutes))
        return false;
    const int32_t centiemes = TCustomTime::MinuteToCentihour(minutes);
    // The same duration again calls nothing, but the input still goes on to the next line.
    if (centiemes == avant)
        return true;
    IServiceMatiereCursus* service = FMonde.ServiceMatiereCursus();
    const TIssueServiceCursus issue = service ? AppelerServiceCursus([&] {
        return service->ModifierQuotitesPourTableau(ALigne.NumerosMatiereCursus, FTypologie, centiemes,
                                                    OptionContinuerModule);
    })
                                              : TIssueServiceCursus{false, false, 0, QString()};
    if (!issue.Reussi) {
        FMonde.Bip();
        FMonde.Message(TexteAvecRaison(Txt_(u"SupAffCursusModuleModificationApportImpossible"), issue.Raison),
                       Txt_(u"SupEditeModificationImpossible"));
        ATouche = TypeToucheDeValidation::tvAucune;
    }
    return true;
}

} // namespace orv
