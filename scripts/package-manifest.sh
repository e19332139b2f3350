#!/usr/bin/env bash
# Writes the manifest of Windows' package manager (winget, manifest format
# 1.6.0: a version, an installer and a default-locale file) for the installers
# in DIST into DIST/winget/. The installers' addresses are placeholders under
# the home page until they are published; their SHA-256 are the files'.
#   scripts/package-manifest.sh DIST VERSION HOME_PAGE COPYRIGHT MSI_PRODUCT_CODE
set -euo pipefail
dist=$1 version=$2 home_page=$3 copyright=$4 product_code=$5
id=Quillfen.GlyphRain
out=$dist/winget
mkdir -p "$out"
sha() { sha256sum "$dist/$1" | cut -c1-64 | tr a-f A-F; }
header="# The package manager's manifest of Glyph Rain $version, made by scripts/release.sh."

cat >"$out/$id.yaml" <<END
$header
PackageIdentifier: $id
PackageVersion: $version
DefaultLocale: en-US
ManifestType: version
ManifestVersion: 1.6.0
END

cat >"$out/$id.installer.yaml" <<END
$header
PackageIdentifier: $id
PackageVersion: $version
MinimumOSVersion: 10.0.0.0
InstallerLocale: en-US
UpgradeBehavior: install
ExpectedReturnCodes:
- InstallerReturnCode: 3
  ReturnResponse: packageInUse
- InstallerReturnCode: 4
  ReturnResponse: contactSupport
- InstallerReturnCode: 5
  ReturnResponse: downgrade
- InstallerReturnCode: 6
  ReturnResponse: installInProgress
- InstallerReturnCode: 7
  ReturnResponse: invalidParameter
Installers:
- Architecture: x64
  InstallerType: nullsoft
  Scope: user
  InstallerUrl: ${home_page}download/$version/GlyphRainSetup.exe
  InstallerSha256: $(sha GlyphRainSetup.exe)
  InstallerSwitches:
    Silent: /S
    SilentWithProgress: /S
  ProductCode: Glyph Rain
- Architecture: x64
  InstallerType: msi
  Scope: machine
  InstallerUrl: ${home_page}download/$version/GlyphRain.msi
  InstallerSha256: $(sha GlyphRain.msi)
  ProductCode: '{${product_code^^}}'
ManifestType: installer
ManifestVersion: 1.6.0
END

cat >"$out/$id.locale.en-US.yaml" <<END
$header
PackageIdentifier: $id
PackageVersion: $version
PackageLocale: en-US
Publisher: Quillfen Graphics
PublisherUrl: $home_page
PackageName: Glyph Rain
PackageUrl: $home_page
License: MIT
Copyright: $copyright
ShortDescription: A screen saver of glyphs raining in three dimensions.
Description: Columns of characters fall cell by cell, each with a bright head and a fading tail, while the whole field drifts towards you.
Moniker: glyphrain
Tags:
- screensaver
- screen-saver
ManifestType: defaultLocale
ManifestVersion: 1.6.0
END
