#pragma once
// The formats of the users file and their list: the current single-file layout (signature 341)
// is written; reading asks the current layout first, then the old fixed-record layout, which
// takes every file whose first 16-bit value is not 341.
//
//   - TNetFormatterFichierUtilisateurs: the current layout; once the header is read, the
//     application name of the file's version must be the base's own ("ORVANEL"), else the
//     reading fails with "Fichier profils avec mauvais nom de produit".
//   - TNetFormatterBaseUtilisateursAncienne: the old layout, version 1.0.0.0 and no header; its
//     header step reads the whole file (LecteurAncienFichierUtilisateurs.h) and loads it into
//     the users base (ChargementAncienFichierUtilisateurs.h), so no data item follows.
//
//   auto liste = CreerPartage<TListeNetFormatterClassBaseUtilisateurs>();
//   netBase->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(liste.get()));

#include "data/utilisateurs/BaseUtilisateurs.h"

namespace orv {

class TNetFormatterFichierUtilisateurs : public TNetFormatterBaseUtilisateurs
{
public:
    using TNetFormatterBaseUtilisateurs::TNetFormatterBaseUtilisateurs;
    QString NomClasse() const override { return QStringLiteral("TNetFormatterFichierUtilisateurs"); }

    using TNetDatabaseFormatter::LireEntete;
    [[nodiscard]] IPtr<IErreur> LireEntete(TConstructeurSquelette* AConstructeur) override;
};

class TNetFormatterBaseUtilisateursAncienne : public TNetFormatter
{
public:
    using TNetFormatter::TNetFormatter;
    QString NomClasse() const override { return QStringLiteral("TNetFormatterBaseUtilisateursAncienne"); }

    static bool EstConcerneEnLecture(uint16_t ASignature, const QString&, IFormatter*) { return ASignature != 341; }
    static TypeProduitSarvex GetProduitSarvex() { return TypeProduitSarvex::PSX_BASEUTILISATEUR; }

    int32_t InfosVersionFichier(TypeVersion& AVersion, TypeProduitSarvex& AProduit) override;
    // Reads and loads the whole file; raises EExceptionLectureStream with the section's message.
    [[nodiscard]] IPtr<IErreur> LireEnteteFichier() override;
};

class TListeNetFormatterClassBaseUtilisateurs : public TListeNetFormatterClass
{
public:
    using TListeNetFormatterClass::TListeNetFormatterClass;

protected:
    void InitialiserFormatters() override;
};

} // namespace orv
