/*
 * Creates, edits and deletes mail templates, which are plain table rows holding subject and text,
 * with no external file to keep in step. Single-field edits and the full replacement share Ecrire;
 * creation and full replacement share Remplir, so both fill the same fields in the same way.
 */
#include "services/messages/ServiceMailTypeOV.h"

#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/messages/MailType.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TServiceMailTypeOV::DefinirProxies()
{
    EnregistrerProxy(IServiceMailTypeOV::IID, CreerPartage<TProxyServiceLocal>(), VisibiliteServicesDonnees);
}

// Refuses a protected row before reading it, then changes a local copy that takes effect only at
// ModifierCS.
void TServiceMailTypeOV::Ecrire(uint32_t ANumero, const std::function<void(TypeMailType&)>& AChanger)
{
    TXiMailTypeOV* modeles = FBaseXiOV->XiMailType();
    VerifierModifiable(modeles, ANumero);
    TypeMailType m = modeles->Get(ANumero);
    AChanger(m);
    modeles->ModifierCS(ANumero, m);
}

void TServiceMailTypeOV::ModifierLibelle(uint32_t ANumeroMailType, const QString& ALibelle)
{
    Ecrire(ANumeroMailType, [&](TypeMailType& m) { m.Libelle = ALibelle; });
}

void TServiceMailTypeOV::ModifierObjet(uint32_t ANumeroMailType, const QString& AObjet)
{
    Ecrire(ANumeroMailType, [&](TypeMailType& m) { m.Objet = AObjet; });
}

void TServiceMailTypeOV::ModifierTexte(uint32_t ANumeroMailType, const QString& ATexte)
{
    Ecrire(ANumeroMailType, [&](TypeMailType& m) { m.Texte = ATexte; });
}

// The check has to precede DetruireCS, which is called directly on the table.
void TServiceMailTypeOV::Supprimer(uint32_t ANumeroMailType)
{
    TXiMailTypeOV* modeles = FBaseXiOV->XiMailType();
    VerifierSupprimable(modeles, ANumeroMailType);
    modeles->DetruireCS(ANumeroMailType);
}

namespace {

// Sets the caller's six values and resets ProduitsUtilisateurs to PSX_OV alone, whatever the row
// held before. Fields not listed here keep their value.
void Remplir(TypeMailType& AModele, TypeOrigineCreationMailType AOrigine, TypeCategorieModeleMail ACategorie,
             const QString& ALibelle, const QString& AObjet, const QString& ATexte,
             const TypeOptionsVisibiliteMessage& AOptionsVisibilite)
{
    AModele._OrigineCreation = EnumEnEntierStocke(AOrigine);
    AModele._Categorie = EnumEnEntierStocke(ACategorie);
    AModele.Libelle = ALibelle;
    AModele.Objet = AObjet;
    AModele.Texte = ATexte;
    AModele.ProduitsUtilisateurs = TypeProduitsMessage{TypeProduitMessage::PSX_OV};
    AModele._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
}

} // namespace

void TServiceMailTypeOV::Creer(TypeOrigineCreationMailType AOrigine, TypeCategorieModeleMail ACategorie,
                               const QString& ALibelle, const QString& AObjet, const QString& ATexte,
                               const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree)
{
    TXiMailTypeOV* modeles = FBaseXiOV->XiMailType();
    TypeMailType m;
    // Initialised before Remplir, which does not set every field itself necessarily and must have
    // the last word on those it does.
    modeles->InitialiserArticle(m);
    Remplir(m, AOrigine, ACategorie, ALibelle, AObjet, ATexte, AOptionsVisibilite);
    ANumeroCree = modeles->CreerCS(m);
}

// Replaces all the fields covered by Remplir at once: an empty ATexte erases the stored text
// rather than leaving it unchanged.
void TServiceMailTypeOV::Modifier(uint32_t ANumeroMailType, TypeOrigineCreationMailType AOrigine,
                                  TypeCategorieModeleMail ACategorie, const QString& ALibelle, const QString& AObjet,
                                  const QString& ATexte, const TypeOptionsVisibiliteMessage& AOptionsVisibilite)
{
    Ecrire(ANumeroMailType,
           [&](TypeMailType& m) { Remplir(m, AOrigine, ACategorie, ALibelle, AObjet, ATexte, AOptionsVisibilite); });
}

} // namespace orv
