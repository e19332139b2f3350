#!/usr/bin/env python3
"""Checks the package manager's manifest of a release (DIST/winget, manifest
format 1.6.0) for what the format requires: the three files under their
names, every required field with a value of the allowed form, the same
package and version in each, and installers whose checksums are those of the
files in DIST that their addresses name.
    check_package_manifest.py DIST VERSION
"""
import hashlib
import os
import re
import sys

import yaml

MANIFEST_VERSION = "1.6.0"
IDENTIFIER = re.compile(r'^[^.\s\\/:*?"<>|\x01-\x1f]{1,32}(\.[^.\s\\/:*?"<>|\x01-\x1f]{1,32}){1,7}$')
VERSION = re.compile(r'^[^\\/:*?"<>|\x01-\x1f]{1,128}$')
LOCALE = re.compile(r"^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$")
SHA256 = re.compile(r"^[A-Fa-f0-9]{64}$")
URL = re.compile(r"^([Hh][Tt][Tt][Pp][Ss]?)://.+$")
ARCHITECTURES = {"x86", "x64", "arm", "arm64", "neutral"}
INSTALLER_TYPES = {"msix", "msi", "appx", "exe", "zip", "inno", "nullsoft", "wix", "burn", "pwa", "portable"}
SCOPES = {"user", "machine"}
RESPONSES = {"packageInUse", "packageInUseByApplication", "installInProgress", "fileInUse", "missingDependency",
             "diskFull", "insufficientMemory", "invalidParameter", "noNetwork", "contactSupport",
             "rebootRequiredToFinish", "rebootRequiredForInstall", "rebootInitiated", "cancelledByUser",
             "alreadyInstalled", "downgrade", "blockedByPolicy", "systemNotSupported", "custom"}

REQUIRED = {
    "version": ["PackageIdentifier", "PackageVersion", "DefaultLocale", "ManifestType", "ManifestVersion"],
    "installer": ["PackageIdentifier", "PackageVersion", "Installers", "ManifestType", "ManifestVersion"],
    "defaultLocale": ["PackageIdentifier", "PackageVersion", "PackageLocale", "Publisher", "PackageName", "License",
                      "ShortDescription", "ManifestType", "ManifestVersion"],
}


def main():
    dist, version = sys.argv[1:3]
    folder = os.path.join(dist, "winget")
    failures = []
    names = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    versions = [n for n in names if re.fullmatch(r"[^.]+\.[^.]+(\.[^.]+)*\.yaml", n) and n.count(".") == 2]
    if len(versions) != 1:
        print(f"FAIL: one version manifest IDENTIFIER.yaml expected in {folder}, found {names}")
        return 1
    identifier = versions[0][:-len(".yaml")]
    manifests = {}
    for kind, name in [("version", f"{identifier}.yaml"), ("installer", f"{identifier}.installer.yaml")]:
        manifests[kind] = name
    try:
        default_locale = yaml.safe_load(open(os.path.join(folder, f"{identifier}.yaml"), encoding="utf-8"))["DefaultLocale"]
    except (OSError, KeyError, TypeError, yaml.YAMLError) as error:
        print(f"FAIL: the version manifest cannot be read: {error}")
        return 1
    manifests["defaultLocale"] = f"{identifier}.locale.{default_locale}.yaml"
    extra = set(names) - set(manifests.values())
    if extra:
        failures.append(f"files that are no manifest of this package: {sorted(extra)}")

    for kind, name in manifests.items():
        try:
            manifest = yaml.safe_load(open(os.path.join(folder, name), encoding="utf-8"))
        except (OSError, yaml.YAMLError) as error:
            failures.append(f"{name}: cannot be read: {error}")
            continue
        if not isinstance(manifest, dict):
            failures.append(f"{name}: not a mapping")
            continue
        for field in REQUIRED[kind]:
            if manifest.get(field) in (None, "", []):
                failures.append(f"{name}: required field {field} is missing or empty")
        checks = [
            (manifest.get("ManifestType") == kind, f"ManifestType is {manifest.get('ManifestType')!r}, not {kind!r}"),
            (manifest.get("ManifestVersion") == MANIFEST_VERSION, f"ManifestVersion is not {MANIFEST_VERSION}"),
            (manifest.get("PackageIdentifier") == identifier, "PackageIdentifier differs from the file name"),
            (IDENTIFIER.match(str(manifest.get("PackageIdentifier", ""))), "PackageIdentifier has not the allowed form"),
            (manifest.get("PackageVersion") == version, f"PackageVersion is not the release's {version}"),
            (VERSION.match(str(manifest.get("PackageVersion", ""))), "PackageVersion has not the allowed form"),
        ]
        if kind == "version":
            checks.append((LOCALE.match(str(manifest.get("DefaultLocale", ""))), "DefaultLocale is no locale"))
        if kind == "defaultLocale":
            checks += [
                (manifest.get("PackageLocale") == default_locale, "PackageLocale is not the DefaultLocale"),
                (len(str(manifest.get("ShortDescription", ""))) <= 256, "ShortDescription is longer than 256"),
                (3 <= len(str(manifest.get("License", ""))) <= 512, "License is not 3 to 512 characters"),
            ]
        if kind == "installer":
            installers = manifest.get("Installers") or []
            checks.append((isinstance(installers, list) and installers, "Installers is no list of installers"))
            for index, installer in enumerate(installers if isinstance(installers, list) else []):
                where = f"installer {index + 1}"
                kind_of = installer.get("InstallerType", manifest.get("InstallerType"))
                url = str(installer.get("InstallerUrl", ""))
                digest = str(installer.get("InstallerSha256", ""))
                checks += [
                    (installer.get("Architecture") in ARCHITECTURES, f"{where}: Architecture is not one of the format's"),
                    (kind_of in INSTALLER_TYPES, f"{where}: InstallerType is not one of the format's"),
                    (installer.get("Scope", "user") in SCOPES, f"{where}: Scope is not user or machine"),
                    (URL.match(url), f"{where}: InstallerUrl is no web address"),
                    (SHA256.match(digest), f"{where}: InstallerSha256 is not 64 hexadecimal digits"),
                ]
                local = os.path.join(dist, url.rsplit("/", 1)[-1])
                if not os.path.isfile(local):
                    failures.append(f"{name}: {where}: {os.path.basename(local)} is not in {dist}")
                elif hashlib.sha256(open(local, "rb").read()).hexdigest() != digest.lower():
                    failures.append(f"{name}: {where}: InstallerSha256 is not that of {os.path.basename(local)}")
            for code in manifest.get("ExpectedReturnCodes") or []:
                checks.append((code.get("ReturnResponse") in RESPONSES,
                               f"ReturnResponse {code.get('ReturnResponse')!r} is not one of the format's"))
        failures += [f"{name}: {text}" for ok, text in checks if not ok]

    print(f"{identifier} {version}: {', '.join(manifests.values())}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
