/*
 * Builds a small certificate chain with OpenSSL: a self-signed authority, then two server
 * certificates signed with its key, one for the local host and one for another name. Each
 * certificate goes through the same order: fill in the fields, set the issuer, add the extensions,
 * sign, write as PEM. OpenSSL objects are held by unique_ptr aliases, and a failed Check throws,
 * so those objects are released on the way out.
 */
#include "tests/support/test_ca.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace testing_support {

namespace {

struct KeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertDeleter {
  void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Cert = std::unique_ptr<X509, CertDeleter>;

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificates: ") + what);
}

Key NewKey() {
  // P-256 keys are made in microseconds; RSA would slow every server start.
  Key key(EVP_EC_gen("P-256"));
  Check(key != nullptr, "key");
  return key;
}

// The context tells OpenSSL where to look up derived values: "hash" is computed from the subject's
// public key, and "keyid:always" is copied from the issuer's key identifier. The issuer must
// therefore have its key identifier before a leaf asks for it.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  Check(ext != nullptr, "extension");
  // X509_add_ext stores a copy, so this one is still ours to free; -1 appends it.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// Leaves the issuer name and the signature to the caller, which must set both before the
// certificate is usable.
Cert NewCert(EVP_PKEY* key, const char* commonName, long serial) {
  Cert cert(X509_new());
  Check(cert != nullptr, "certificate");
  // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
  // Valid from an hour ago, so a slightly slow clock still accepts it, until seven days from now.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  return cert;
}

void WriteCert(const std::filesystem::path& path, X509* cert) {
  FILE* file = std::fopen(path.c_str(), "wb");
  Check(file != nullptr, "open certificate file");
  const bool ok = PEM_write_X509(file, cert) == 1;
  // Close before checking, so that a failed write does not leak the file handle.
  std::fclose(file);
  Check(ok, "write certificate");
}

void WriteKey(const std::filesystem::path& path, EVP_PKEY* key) {
  FILE* file = std::fopen(path.c_str(), "wb");
  Check(file != nullptr, "open key file");
  // The null cipher writes the key unencrypted, so it loads without a password.
  const bool ok = PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  std::fclose(file);
  Check(ok, "write key");
}

// A server certificate signed by the authority for the names in altNames.
void MakeLeaf(X509* ca, EVP_PKEY* caKey, const char* commonName, const char* altNames, long serial,
              const std::filesystem::path& certPath, const std::filesystem::path& keyPath) {
  const Key key = NewKey();
  const Cert cert = NewCert(key.get(), commonName, serial);
  X509_set_issuer_name(cert.get(), X509_get_subject_name(ca));
  AddExtension(cert.get(), ca, NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(cert.get(), ca, NID_key_usage, "critical,digitalSignature");
  AddExtension(cert.get(), ca, NID_ext_key_usage, "serverAuth");
  AddExtension(cert.get(), ca, NID_subject_alt_name, altNames);
  AddExtension(cert.get(), ca, NID_authority_key_identifier, "keyid:always");
  // The signature covers everything set above, so signing comes last.
  Check(X509_sign(cert.get(), caKey, EVP_sha256()) > 0, "sign");
  WriteCert(certPath, cert.get());
  WriteKey(keyPath, key.get());
}

}  // namespace

TestCertificates MakeTestCertificates(const std::filesystem::path& folder) {
  TestCertificates out;
  out.caFile = folder / "test-ca.pem";
  out.serverCert = folder / "localhost.pem";
  out.serverKey = folder / "localhost-key.pem";
  out.wrongHostCert = folder / "wrong-host.pem";
  out.wrongHostKey = folder / "wrong-host-key.pem";

  const Key caKey = NewKey();
  const Cert ca = NewCert(caKey.get(), "Pellmire test authority", 1);
  // Issuer and subject are the same name, which together with signing by its own key makes this a
  // self-signed root.
  X509_set_issuer_name(ca.get(), X509_get_subject_name(ca.get()));
  AddExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
  AddExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
  Check(X509_sign(ca.get(), caKey.get(), EVP_sha256()) > 0, "self-sign");
  WriteCert(out.caFile, ca.get());

  MakeLeaf(ca.get(), caKey.get(), "localhost", "DNS:localhost,IP:127.0.0.1", 2, out.serverCert,
           out.serverKey);
  MakeLeaf(ca.get(), caKey.get(), "wrong-host.invalid", "DNS:wrong-host.invalid", 3,
           out.wrongHostCert, out.wrongHostKey);
  return out;
}

}  // namespace testing_support
