#include "business/textes/Civilites.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/eleves/Eleve.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesPays.h"

namespace orv {

namespace {

QString TexteDePartition(const TypePartition& APartition)
{
    return APartition.Nom.isEmpty() ? Txt_(u"SupConstPartitions1") : APartition.Nom;
}

QString TexteDeCiviliteDeRessource(const TypeRessource& ARessource)
{
    if (ARessource.Genre != TypeGenreRessource::Professeur)
        return QString();
    QString t;
    NomCivilite(ARessource.NumeroCivilite, t);
    return t;
}

bool CiviliteEnUsage(uint32_t ACivilite)
{
    TBaseXiOV& base = BaseOVCourante();
    if (!base.XiCivilite()->EstSupprimable(ACivilite))
        return true;
    TypeRessource masque;
    masque.Genre = TypeGenreRessource::Professeur;
    for (TArticle<TypeRessource>* a : base.XiRessource()->FIndexParGenreNomEtCode->TrouverArticles(masque, 1))
        if (a->Contenu.NumeroCivilite == ACivilite)
            return true;
    return !base.XiEleve()->NumerosArticlesDeCiviliteNumero(ACivilite).empty();
}

} // namespace

void NomPartitionCourante(QString& ATexte)
{
    ATexte = TexteDePartition(BaseOVCourante().XiPartition()->_Courant()->Contenu);
}

void NomPartition(uint32_t ANumeroPartition, QString& ATexte)
{
    TypePartition p;
    ATexte = BaseOVCourante().XiPartition()->TryGet(ANumeroPartition, p) ? TexteDePartition(p) : QString();
}

void NomCiviliteCourante(QString& ATexte)
{
    ATexte = BaseOVCourante().XiCivilite()->_Courant()->Contenu.Nom.EnChaine();
}

void NomCivilite(uint32_t ANumeroCivilite, QString& ATexte)
{
    TypeCivilite c;
    ATexte = BaseOVCourante().XiCivilite()->TryGet(ANumeroCivilite, c) ? c.Nom.EnChaine() : QString();
}

void CiviliteRessourceCourante(QString& ATexte)
{
    ATexte = TexteDeCiviliteDeRessource(BaseOVCourante().XiRessource()->_Courant()->Contenu);
}

void CiviliteRessource(uint32_t ANumeroRessource, QString& ATexte)
{
    TypeRessource r;
    ATexte = BaseOVCourante().XiRessource()->TryGet(ANumeroRessource, r) ? TexteDeCiviliteDeRessource(r) : QString();
}

bool ParcourirProfesseursDeCiviliteCourante(const TMethodeParcours& AMethode, void* AParametre)
{
    TBaseXiOV& base = BaseOVCourante();
    const uint32_t civilite = base.XiCivilite()->_Courant()->Numero();
    TXiRessource* ressources = base.XiRessource();
    const uint32_t vide = ressources->NumeroArticleVide(TypeGenreRessource::Professeur);
    TypeRessource masque;
    masque.Genre = TypeGenreRessource::Professeur;
    std::vector<uint32_t> professeurs;
    for (TArticle<TypeRessource>* a : ressources->FIndexParGenreNomEtCode->TrouverArticles(masque, 1))
        if (a->FNumero != vide && a->Contenu.NumeroCivilite == civilite)
            professeurs.push_back(a->FNumero);
    TGardeCurseur garde(ressources->_Courant());
    bool resultat = false;
    for (uint32_t p : professeurs) {
        if (!ressources->_Courant()->Acceder(p))
            continue;
        resultat = AppelerParcours(AMethode, AParametre);
        if (resultat)
            break;
    }
    return resultat;
}

bool CiviliteCouranteUtilisee()
{
    return CiviliteEnUsage(BaseOVCourante().XiCivilite()->_Courant()->Numero());
}

bool CiviliteUtilisee(uint32_t ANumeroCivilite)
{
    return CiviliteEnUsage(ANumeroCivilite);
}

void NomPaysCourant(QString& ATexte)
{
    ATexte = BaseOVCourante().XiPays()->_Courant()->Contenu.Nom;
}

void NationalitePaysCourant(QString& ATexte)
{
    ATexte = BaseOVCourante().XiPays()->_Courant()->Contenu.Nationalite;
}

void CodePaysCourant(QString& ATexte)
{
    ATexte = BaseOVCourante().XiPays()->_Courant()->Contenu.Code;
}

void LibellePays(uint32_t ANumeroPays, QString& ATexte)
{
    TypePays p;
    ATexte = BaseOVCourante().XiPays()->TryGet(ANumeroPays, p) ? p.Nom : QString();
}

void NationalitePays(uint32_t ANumeroPays, QString& ATexte)
{
    TypePays p;
    ATexte = BaseOVCourante().XiPays()->TryGet(ANumeroPays, p) ? p.Nationalite : QString();
}

void CodePays(uint32_t ANumeroPays, QString& ATexte)
{
    TypePays p;
    ATexte = BaseOVCourante().XiPays()->TryGet(ANumeroPays, p) ? p.Code : QString();
}

bool PaysCourantUtilise()
{
    TBaseXiOV& base = BaseOVCourante();
    return !base.RequetesPays()->EstSupprimable(base.XiPays()->_Courant()->Numero());
}

bool AccederModaliteAdmissionParLibelle(const TypeChaineCourte<60>& ALibelle)
{
    TXiModaliteAdmission* modalites = BaseOVCourante().XiModaliteAdmission();
    // The label index ignores case: the exact label is looked for among the equal keys.
    TypeModaliteAdmission masque;
    masque.Libelle = ALibelle;
    const QString libelle = ALibelle.EnChaine();
    for (TArticle<TypeModaliteAdmission>* a : modalites->FIndexParLibelle->TrouverArticles(masque))
        if (a->Contenu.Libelle.EnChaine() == libelle)
            return modalites->_Courant()->Acceder(a->FNumero);
    return false;
}

bool ModaliteAdmissionCouranteReferencee()
{
    TXiModaliteAdmission* modalites = BaseOVCourante().XiModaliteAdmission();
    return modalites->ArticleEstReference(modalites->_Courant()->Numero());
}

void LibelleModaliteAdmissionCourante(QString& ATexte)
{
    ATexte = BaseOVCourante().XiModaliteAdmission()->_Courant()->Contenu.Libelle.EnChaine();
}

void LibelleModaliteAdmission(uint32_t ANumero, QString& ATexte)
{
    TypeModaliteAdmission m;
    ATexte = BaseOVCourante().XiModaliteAdmission()->TryGet(ANumero, m) ? m.Libelle.EnChaine() : QString();
}

} // namespace orv
