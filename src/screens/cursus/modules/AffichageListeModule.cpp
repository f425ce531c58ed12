#include "screens/cursus/modules/AffichageListeModule.h"

#include "data/basexi/ListeNetBases.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/matieres/Famille.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "platform/rtl/Format.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionVisibiliteModules.h"
#include "rules/ressources/SousFamilles.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/modules/ModulesSelonExtraction.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"
#include "timetable/requetes/RequetesCursus.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/visibilite/SupVisibiliteModule.h"
#include "values/temps/CustomTime.h"

#include <QRegularExpression>

#include <algorithm>

namespace orv {

namespace {

using Col = TypeColonneModule;

int32_t ComparerEntiersModule(int64_t A, int64_t B) { return A < B ? -1 : (A > B ? 1 : 0); }

// The typed duration of the type-ahead, a clock time ("1:30", "1h30", "2"), in minutes; false
// when it is not one.
bool LireDureeTapeeModule(const QString& AChaine, int32_t& AMinutes)
{
    static const QRegularExpression forme(QStringLiteral("^\\s*(\\d{1,5})\\s*(?:[:hH]\\s*(\\d{0,2}))?\\s*$"));
    const QRegularExpressionMatch m = forme.match(AChaine);
    if (!m.hasMatch())
        return false;
    AMinutes = m.captured(1).toInt() * 60 + (m.captured(2).isEmpty() ? 0 : m.captured(2).toInt());
    return true;
}

// The modules' visibility table of the base the list shows, none when that base has no user's
// settings in the list of open bases.
TVisibiliteModules* VisibiliteModulesDeLaBase(const TBaseXiOV& ABase)
{
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    return net ? TableVisibiliteModules(*net) : nullptr;
}

} // namespace

void CompleterContexteAffichageListeModule(TContexteAffichageListeModule& C)
{
    TBaseXiOV& base = C.Cursus.Base;
    if (!C.ModuleVisibleSelonFiltrage)
        C.ModuleVisibleSelonFiltrage = [&base](uint32_t AModule) {
            const TVisibiliteModules* v = VisibiliteModulesDeLaBase(base);
            return v == nullptr || v->ModuleEstVisibleSelonFiltrage(AModule);
        };
    if (!C.ModuleVisible)
        C.ModuleVisible = [&base](uint32_t AModule) {
            const TVisibiliteModules* v = VisibiliteModulesDeLaBase(base);
            return v != nullptr && v->ModuleEstVisible(AModule);
        };
    if (!C.NumeroFamilleDIdent)
        C.NumeroFamilleDIdent = [&base](uint32_t AIdent) -> uint32_t {
            return AIdent == 0 ? 0 : base.XiFamille()->IdentEnNumero(AIdent);
        };
    if (!C.SousFamillesDuModule)
        C.SousFamillesDuModule = [&base](uint32_t AFamille, uint32_t AModule) {
            if (AFamille == 0)
                return std::vector<uint32_t>{};
            std::vector<uint32_t> s = base.XiRelationFamille()->NumerosSousFamillesDeFamilleDElementNumeroEtGenre(
                AFamille, AModule, TypeGenreFamilles::GF_Modules);
            std::sort(s.begin(), s.end());
            s.erase(std::unique(s.begin(), s.end()), s.end());
            return s;
        };
    if (!C.NomSousFamille)
        C.NomSousFamille = [&base](uint32_t ASousFamille) {
            TypeSousFamille s;
            return ASousFamille != 0 && base.XiSousFamille()->TryGet(ASousFamille, s) ? s.Nom : QString();
        };
    if (!C.TexteSousFamilles)
        C.TexteSousFamilles = [&base](uint32_t ARang, uint32_t AModule) {
            return TexteSousFamillesDeRessource(base, ARang, AModule, TypeGenreFamilles::GF_Modules, false);
        };
    if (!C.CopieUtilisateurExiste)
        C.CopieUtilisateurExiste = [&base](uint32_t ACopie) {
            return base.RequetesAdministreUtilisateur()->CopieUtilisateurExisteDansTableUtilisateur(ACopie);
        };
    if (!C.CopieGroupeExiste)
        C.CopieGroupeExiste = [&base](uint32_t ACopie) {
            return base.RequetesAdministreUtilisateur()->CopieGroupeUtilisateurExisteDansTableUtilisateur(ACopie);
        };
}

TAffichageListeModule::TAffichageListeModule(TypeColonneModule AColTri, const TEnsembleColonnesLignes& AColModulesVisibles,
                                             const TContexteAffichageListeModule& AContexte)
    : TMere(AColTri, AColModulesVisibles, int32_t(Col::ColModuleVisible) + 1), FContexte(AContexte)
{
    RubriquesDeployees = FContexte.Rubriques;
    RubriqueEstDeployee = FContexte.RubriqueDeployee;
}

void TAffichageListeModule::Initialiser(uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante,
                                        bool AAfficherParCumul, bool AAvecNonExtrait)
{
    FRangFamilleCourante = ARangFamilleCourante;
    const uint32_t famille = FContexte.NumeroFamilleDIdent ? FContexte.NumeroFamilleDIdent(AIdentFamillePourCumul) : 0;
    InitialiserRubriques(famille, AAfficherParCumul, AAvecNonExtrait);
}

void TAffichageListeModule::Initialiser(const std::vector<uint32_t>& ANumerosModule, uint32_t AIdentFamillePourCumul,
                                        uint32_t ARangFamilleCourante, bool AAfficherParCumul)
{
    FRangFamilleCourante = ARangFamilleCourante;
    const uint32_t famille = FContexte.NumeroFamilleDIdent ? FContexte.NumeroFamilleDIdent(AIdentFamillePourCumul) : 0;
    InitialiserRubriques(ANumerosModule, famille, AAfficherParCumul);
}

bool TAffichageListeModule::PasseLeFiltre(uint32_t ANumero) const
{
    return !FContexte.ModuleVisibleSelonFiltrage || FContexte.ModuleVisibleSelonFiltrage(ANumero);
}

std::vector<uint32_t> TAffichageListeModule::NumerosArticlesMetier(bool AExtraits)
{
    return NumerosModulesSelonExtraction(FContexte.Cursus, FContexte.ModuleVisibleSelonFiltrage, AExtraits ? 0 : 1);
}

bool TAffichageListeModule::ArticleExiste(uint32_t ANumero)
{
    return ANumero != 0 && FContexte.Cursus.Base.XiModule()->Existe(ANumero);
}

bool TAffichageListeModule::ArticleQualifie(uint32_t ANumero)
{
    return ArticleExiste(ANumero) && PasseLeFiltre(ANumero)
           && (AvecNonExtrait() || FContexte.Cursus.Parametres.EstExtrait(TypeEnsembleExtraits::Modules, ANumero));
}

bool TAffichageListeModule::InitialiserLigne(uint32_t ANumero, T& ALigne)
{
    if (!FContexte.Cursus.Base.XiModule()->TryGet(ANumero, ALigne.Module))
        return false;
    ALigne.Numero = ANumero;
    ALigne.CleLibelle = CleTriTexte(ALigne.Module.Libelle);
    ALigne.CleCode = CleTriTexte(ALigne.Module.Code);
    return true;
}

void TAffichageListeModule::InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneModule AColonne)
{
    CalculerColonne(ALigne, AColonne, false);
    switch (AColonne) {
    case Col::ColModuleFamille:
        ALigne.CleTri = CleTriTexte(ALigne.Rubriques);
        ALigne.CleTriVide = ALigne.Rubriques.isEmpty();
        break;
    case Col::ColModuleCursus:
        ALigne.CleTri = CleTriTexte(ALigne.CursusDuModule);
        break;
    case Col::ColModuleProprietaire:
        ALigne.CleTri = CleTriTexte(ALigne.NomProprietaire);
        break;
    case Col::ColModuleProfil:
        ALigne.CleTri = CleTriTexte(ALigne.ProfilUtilisateur);
        break;
    default:
        break;
    }
}

void TAffichageListeModule::InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneModule AColonne)
{
    CalculerColonne(ALigne, AColonne, true);
}

void TAffichageListeModule::InitialiserValeursCommunesPourAffichage(T& ALigne)
{
    // The record read again: the module may have changed since the row was made.
    TypeModule module;
    if (ALigne.Numero != 0 && FContexte.Cursus.Base.XiModule()->TryGet(ALigne.Numero, module))
        ALigne.Module = module;
}

void TAffichageListeModule::CalculerColonne(T& L, TypeColonneModule AColonne, bool APourAffichage)
{
    TBaseXiOV& base = FContexte.Cursus.Base;
    if (L.FNiveauCumul == NiveauEnteteRubrique || !base.XiModule()->Existe(L.Numero))
        return;
    switch (AColonne) {
    case Col::ColModuleLibelle:
        if (APourAffichage)
            L.AvecCouleur =
                base.XiMatiereCursus()->NombreMatiereCursusDeLElementDuGenre(L.Numero, TypeGenreApport::ApportModule) == 0;
        break;
    case Col::ColModuleFamille:
        L.Rubriques = FContexte.TexteSousFamilles ? FContexte.TexteSousFamilles(FRangFamilleCourante, L.Numero) : QString();
        break;
    case Col::ColModuleDuree:
        L.Duree = base.RequetesCursus()->DureeTotaleModule(L.Numero);
        if (APourAffichage)
            L.DureeEnString = TCustomTime::MinuteToString(TCustomTime::CentihourToMinute(L.Duree));
        break;
    case Col::ColModuleCursus:
        L.CursusDuModule = TStrCursus(FContexte.Cursus).StrCursusUtilisantLeModule(L.Numero);
        break;
    case Col::ColModuleProprietaire: {
        TypeCopieUtilisateur copie;
        L.NomProprietaire = L.Module.Proprietaire != 0 && base.XiCopieUtilisateur()->TryGet(L.Module.Proprietaire, copie)
                                ? copie.Nom
                                : QString();
        break;
    }
    case Col::ColModuleProfil: {
        TypeCopieUtilisateur copie;
        TypeCopieGroupeUtilisateur groupe;
        L.ProfilUtilisateur = L.Module.Proprietaire != 0 && base.XiCopieUtilisateur()->TryGet(L.Module.Proprietaire, copie)
                                      && copie.NoCopieGroupe != 0
                                      && base.XiCopieGroupeUtilisateur()->TryGet(copie.NoCopieGroupe, groupe)
                                  ? groupe.Nom
                                  : QString();
        break;
    }
    case Col::ColModuleVisible:
        L.Visible = FContexte.ModuleVisible && FContexte.ModuleVisible(L.Numero);
        break;
    default:
        break;
    }
}

int32_t TAffichageListeModule::CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneModule AColonne) const
{
    switch (AColonne) {
    case Col::ColModuleCode:
        return ComparerClesTri(A.CleCode, B.CleCode);
    case Col::ColModuleLibelle:
        return ComparerClesTri(A.CleLibelle, B.CleLibelle);
    case Col::ColModuleFamille:
        // The modules of no sub-family after the others.
        if (A.CleTriVide != B.CleTriVide)
            return A.CleTriVide ? 1 : -1;
        return A.CleTriVide ? 0 : ComparerClesTri(A.CleTri, B.CleTri);
    case Col::ColModuleDuree:
        return ComparerEntiersModule(A.Duree, B.Duree);
    case Col::ColModuleCursus:
    case Col::ColModuleProprietaire:
    case Col::ColModuleProfil:
        return ComparerClesTri(A.CleTri, B.CleTri);
    case Col::ColModuleVisible:
        // The hidden modules first.
        return ComparerEntiersModule(A.Visible ? 1 : 0, B.Visible ? 1 : 0);
    default:
        return 0;
    }
}

int32_t TAffichageListeModule::CompareChaineFixe(const T& A, const T& B) const
{
    if (const int32_t c = ComparerClesTri(A.CleLibelle, B.CleLibelle); c != 0)
        return c;
    return ComparerClesTri(A.CleCode, B.CleCode);
}

bool TAffichageListeModule::ColonneDeNom(const QString& ANom, TypeColonneModule& AColonne) const
{
    const Col c = ColonneModuleDeNom(ANom.toLatin1().constData());
    if (c == Col::ColModuleBidon)
        return false;
    AColonne = c;
    return true;
}

QString TAffichageListeModule::TexteColonne(const T& L, TypeColonneModule AColonne) const
{
    switch (AColonne) {
    case Col::ColModuleCode:
        return L.Module.Code;
    case Col::ColModuleLibelle:
        return L.Module.Libelle;
    case Col::ColModuleFamille:
        return L.Rubriques;
    case Col::ColModuleDuree:
        return L.DureeEnString;
    case Col::ColModuleCursus:
        return L.CursusDuModule;
    case Col::ColModuleProprietaire:
        return L.NomProprietaire;
    case Col::ColModuleProfil:
        return L.ProfilUtilisateur;
    default:
        return {};
    }
}

bool TAffichageListeModule::MasqueRecherche(const QString& AChaine, TypeColonneModule AColonne, T& AMasque) const
{
    switch (AColonne) {
    case Col::ColModuleCode:
        AMasque.CleCode = CleTriTexte(AChaine);
        return true;
    case Col::ColModuleLibelle:
        AMasque.CleLibelle = CleTriTexte(AChaine);
        return true;
    case Col::ColModuleFamille:
    case Col::ColModuleCursus:
        AMasque.CleTri = CleTriTexte(AChaine);
        AMasque.CleTriVide = false;
        return true;
    case Col::ColModuleDuree: {
        int32_t minutes = 0;
        if (!LireDureeTapeeModule(AChaine, minutes))
            return false;
        AMasque.Duree = TCustomTime::MinuteToCentihour(minutes);
        return true;
    }
    default:
        // The owner, the profile and the eye are not searched.
        return false;
    }
}

std::vector<uint32_t> TAffichageListeModule::RubriquesDeElement(uint32_t ANumero)
{
    return FContexte.SousFamillesDuModule ? FContexte.SousFamillesDuModule(NumeroFamillePourCumul(), ANumero)
                                          : std::vector<uint32_t>{};
}

QString TAffichageListeModule::TitreRubrique(uint32_t ARubrique)
{
    const QString nom = ARubrique != 0 && FContexte.NomSousFamille ? FContexte.NomSousFamille(ARubrique) : QString();
    return nom.isEmpty() ? Txt_(u"SupConstSans_rubrique2") : nom;
}

QString TAffichageListeModule::GetHint(const QString& ANomColonne, uint32_t ALigne, bool& ATjsAfficher)
{
    TypeColonneModule colonne{};
    T ligne;
    if (!ColonneDeNom(ANomColonne, colonne) || !GetElementDeRang(ALigne, true, ligne)
        || ligne.FNiveauCumul == NiveauEnteteRubrique)
        return {};
    TBaseXiOV& base = FContexte.Cursus.Base;
    switch (colonne) {
    case Col::ColModuleCode:
    case Col::ColModuleLibelle:
    case Col::ColModuleDuree:
    case Col::ColModuleFamille:
    case Col::ColModuleCursus:
        return TexteColonne(ligne, colonne);
    case Col::ColModuleProprietaire:
        if (ligne.NomProprietaire.isEmpty())
            return {};
        if (FContexte.CopieUtilisateurExiste && FContexte.CopieUtilisateurExiste(ligne.Module.Proprietaire))
            return ligne.NomProprietaire;
        ATjsAfficher = true;
        return Format(Txt_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau"), {ligne.NomProprietaire});
    case Col::ColModuleProfil: {
        if (ligne.ProfilUtilisateur.isEmpty())
            return {};
        TypeCopieUtilisateur copie;
        const uint32_t groupe = base.XiCopieUtilisateur()->TryGet(ligne.Module.Proprietaire, copie) ? copie.NoCopieGroupe : 0;
        if (FContexte.CopieGroupeExiste && FContexte.CopieGroupeExiste(groupe))
            return ligne.ProfilUtilisateur;
        ATjsAfficher = true;
        return Format(Txt_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau"), {ligne.ProfilUtilisateur});
    }
    default:
        return {};
    }
}

} // namespace orv
