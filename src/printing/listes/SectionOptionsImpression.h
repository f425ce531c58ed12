#pragma once
// TSectionOptionsImpression: the print section of the user's settings file, the last one, over the
// print catalogue and the user's print formats of the section's base. The file holds one
// type-length-value tree; its sub-tree "PropsImpression" holds "PropsImpressionCommunes", the
// options every dialog shares. Whatever else the tree holds is kept as read and written back, so
// that nothing another program version wrote there is lost; the trees of the dialogs themselves
// live in the user's print format of the base, read once the file is read:
// - a file from 5.0.99 to before 7.0.99 held them in "PropsImpression": they move into the base
//   (and leave the file);
// - an older file holds none this version reads; a current one none either: the catalogue takes
//   the base's, and makes the user's print format when he has none;
// - without a file (a first opening), or when the file's section was refused, the base's are read
//   all the same once the settings are loaded.
//
//   net.SectionsParametres().Enregistrer(TypeSectionExterne::ParametresImpression,
//       std::make_shared<TSectionOptionsImpression>(catalogue, ContexteFormatsImpressionDeBase(base)));
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/FormatsImpression.h"
#include "users/fichierparametres/SectionsExternesParametres.h"

#include <memory>

namespace orv {

class TDefinitionImpressionOV;
class TProprietes;

class TSectionOptionsImpression final : public ISectionParametresUtilisateur
{
public:
    TSectionOptionsImpression(IPtr<TDefinitionImpressionOV> ACatalogue, TContexteFormatsImpression AFormats);
    ~TSectionOptionsImpression() override;

    // The catalogue's trees dropped and its common options back to their defaults.
    void Reinitialiser() override;
    void Ecrire(IFormatter* AFormatter) override;
    bool Lire(IFormatter* AFormatter, const TypeVersionParametres& AVersion) override;
    bool LireAncien(TStream* AStream, const TypeVersionParametres& AVersion) override;
    void ApresChargement(bool AFichierLu) override;

    TFormatsImpression& Formats() { return FFormats; }

private:
    bool LireArbre(TStream* AStream, const TypeVersionParametres& AVersion);

    IPtr<TDefinitionImpressionOV> FCatalogue;
    TFormatsImpression FFormats;
    Possede<TProprietes> FArbre;
    // Whether a settings file gave the catalogue its reading since the last loading.
    bool FReglagesLus = false;
};

} // namespace orv
